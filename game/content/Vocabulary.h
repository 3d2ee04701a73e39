// The words the level records may use for one kind of thing (a role, a prop kind, an answer
// picture, a rule icon, a colour ...): one table whose rows each hold a word and what the
// game makes of it (a builder, a painter, a value). The content looks a record's words up in
// it, the content check names the word it lacks, and the level guide lists its words, so a
// new row is all three at once.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A row is a struct whose member `name` is its word.
template <class Row>
class Vocabulary {
public:
    // `what` names the kind as the content check's lines say it: "role", "prop kind".
    Vocabulary(std::string what, std::initializer_list<Row> rows)
        : what_(std::move(what)), rows_(rows) {}

    // The row of a word; null for a word the table lacks.
    const Row* Find(std::string_view word) const {
        for (const Row& row : rows_)
            if (word == row.name) return &row;
        return nullptr;
    }
    // The row of a word that the game's own code names: a missing one is a fault in it.
    const Row& At(std::string_view word) const {
        if (const Row* row = Find(word)) return *row;
        throw std::out_of_range(Missing(word));
    }
    bool Has(std::string_view word) const { return Find(word) != nullptr; }

    // Where a row of this table stands, from 0. Shared meshes and baked pictures are named
    // by it, so rows keep their places and new ones go at the end.
    size_t IndexOf(const Row& row) const { return static_cast<size_t>(&row - rows_.data()); }

    // The content check's words for one the table lacks: no role "robbot".
    std::string Missing(std::string_view word) const {
        return "no " + what_ + " \"" + std::string(word) + "\"";
    }
    const std::string& What() const { return what_; }

    // Every word, in the table's order.
    std::vector<std::string> Words() const {
        std::vector<std::string> words;
        for (const Row& row : rows_) words.emplace_back(row.name);
        return words;
    }
    const std::vector<Row>& Rows() const { return rows_; }

private:
    std::string what_;
    std::vector<Row> rows_;
};

// The row of a vocabulary whose words each stand for a value.
template <class T>
struct Word {
    std::string_view name;
    T value;
};
