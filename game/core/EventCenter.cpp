/*
 * Holds the parts of the message bus that need no argument types: the table of entries and the
 * checks made before a listener is added or removed. The templates in the header call the check
 * first, then change the list through Mutable, and after a removal call OnListenerRemoved. An
 * entry is missing until a first listener comes and is erased with its last one.
 */
#include "game/core/EventCenter.h"

#include "engine/core/Session.h"

namespace {

// The designers' message texts carry {0}, {1} and {2} placeholders.
std::string Format(std::string text, const std::string& a, const std::string& b = {},
                   const std::string& c = {}) {
    const std::string* values[] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search goes on after the inserted value, so a value that itself contains {0} is not
        // replaced again without end.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
            text.replace(at, mark.size(), *values[i]);
            at += values[i]->size();
        }
    }
    return text;
}

}  // namespace

const char* EventCenterTypeName(EventCenterType type) {
    switch (type) {
        case EventCenterType::Accept:
            return "Accept";
        case EventCenterType::Reject:
            return "Reject";
        case EventCenterType::Change:
            return "Change";
        case EventCenterType::Check:
            return "Check";
        case EventCenterType::ActiveRespiratorBtn:
            return "ActiveRespiratorBtn";
        case EventCenterType::LevelCStart:
            return "LevelCStart";
        case EventCenterType::Dance:
            return "Dance";
        case EventCenterType::DanceBribeOver:
            return "DanceBribeOver";
    }
    return "Unknown";
}

std::map<EventCenterType, EventCenter::Entry>& EventCenter::Table() {
    static gw::SessionField<std::map<EventCenterType, Entry>> table;  // each run's own
    return table.Value();
}

EventCenter::List& EventCenter::Mutable(Entry& entry) {
    // A count above one means a broadcast still walks this list as its snapshot, so the change
    // goes into a copy. The copy shares the listeners themselves, since the list holds pointers.
    if (entry.list.use_count() > 1) entry.list = std::make_shared<List>(*entry.list);
    return *entry.list;
}

EventCenter::Entry& EventCenter::OnListenerAdding(EventCenterType type, std::type_index signature,
                                                  const std::string& signatureName) {
    auto [it, created] = Table().try_emplace(type);
    Entry& entry = it->second;
    // An empty list takes the newcomer's signature; otherwise a different one throws before
    // anything is changed.
    if (created || entry.list->empty()) {
        entry.signature = signature;
        entry.signatureName = signatureName;
    } else if (entry.signature != signature) {
        throw EventCenterException(Format(
            "尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}",
            EventCenterTypeName(type), entry.signatureName, signatureName));
    }
    return entry;
}

EventCenter::Entry& EventCenter::OnListenerRemoving(EventCenterType type, std::type_index signature,
                                                    const std::string& signatureName) {
    auto it = Table().find(type);
    if (it == Table().end())
        throw EventCenterException(
            Format("移除监听错误：没有事件码{0}", EventCenterTypeName(type)));
    Entry& entry = it->second;
    if (entry.list->empty())
        throw EventCenterException(
            Format("移除监听错误：事件{0}没有对应的委托", EventCenterTypeName(type)));
    if (entry.signature != signature)
        throw EventCenterException(
            Format("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}"
                   "，要移除的委托类型为{2}",
                   EventCenterTypeName(type), entry.signatureName, signatureName));
    return entry;
}

// Must come last in a removal: erasing destroys the entry, and references to it are dead
// afterwards. With the entry gone, the next first listener is free to set another signature.
void EventCenter::OnListenerRemoved(EventCenterType type) {
    auto it = Table().find(type);
    if (it != Table().end() && it->second.list->empty()) Table().erase(it);
}

void EventCenter::ThrowBroadcastMismatch(EventCenterType type) {
    throw EventCenterException(
        Format("广播事件错误：事件{0}对应委托具有不同的类型", EventCenterTypeName(type)));
}

size_t EventCenter::ListenerCount(EventCenterType type) {
    auto it = Table().find(type);
    return it == Table().end() ? 0 : it->second.list->size();
}

bool EventCenter::HasEntry(EventCenterType type) {
    return Table().count(type) != 0;
}
