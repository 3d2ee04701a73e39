#include "game/content/Icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/content/UiKit.h"

namespace icons {
namespace {

using uikit::Layer;
using gw::sdf::distance::Box;
using gw::sdf::distance::Circle;
using gw::sdf::distance::Polygon;
using gw::sdf::distance::Segment;
using Shape = std::function<float(glm::vec2)>;

constexpr int kSize = 128;
constexpr glm::vec4 kInk{0.16f, 0.18f, 0.24f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kSkin{1.0f, 0.84f, 0.7f, 1.0f};
constexpr glm::vec4 kRed{0.9f, 0.22f, 0.22f, 1.0f};
constexpr glm::vec4 kGreen{0.42f, 0.78f, 0.3f, 1.0f};
constexpr glm::vec4 kPurple{0.62f, 0.45f, 0.88f, 1.0f};
constexpr glm::vec4 kBrown{0.55f, 0.36f, 0.2f, 1.0f};
constexpr glm::vec4 kSky{0.62f, 0.84f, 0.98f, 1.0f};

float Ring(glm::vec2 p, glm::vec2 centre, float radius, float half) {
    return std::abs(glm::length(p - centre) - radius) - half;
}

Shape Union(std::vector<Shape> shapes) {
    return [shapes](glm::vec2 p) {
        float d = 1e9f;
        for (const Shape& s : shapes) d = std::min(d, s(p));
        return d;
    };
}

Shape Mirrored(Shape s) {
    return [s](glm::vec2 p) { return std::min(s(p), s({-p.x, p.y})); };
}

// A filled shape with the dark outline every icon has.
void Outlined(std::vector<Layer>& layers, Shape shape, glm::vec4 fill, float width = 0.07f) {
    layers.push_back({shape, kInk});
    layers.push_back({[shape, width](glm::vec2 p) { return shape(p) + width; }, fill});
}

void Plain(std::vector<Layer>& layers, Shape shape, glm::vec4 color) {
    layers.push_back({std::move(shape), color});
}

// A round face, the ground of the face icons.
void Face(std::vector<Layer>& layers) {
    Outlined(
        layers,
        [](glm::vec2 p) {
            return Circle(p, {0, 0}, 0.86f);
        },
        kSkin);
    Plain(
        layers,
        [](glm::vec2 p) {
            return Segment(p, {-0.25f, -0.42f}, {0.25f, -0.42f}, 0.05f);
        },
        kInk);
}

gw::SpriteRef Painted(const std::string& name,
                      const std::function<void(std::vector<Layer>&)>& draw) {
    std::vector<Layer> layers;
    draw(layers);
    return uikit::Paint(name, kSize, layers);
}

}  // namespace

gw::SpriteRef Tentacles() {
    static const gw::SpriteRef sprite = Painted("tentacles", [](std::vector<Layer>& l) {
        // Three wavy arms under a round head, thinner towards the curled tips.
        Shape arms = [](glm::vec2 p) {
            float d = 1e9f;
            for (float x0 : {-0.5f, 0.0f, 0.5f}) {
                glm::vec2 a{x0, 0.0f};
                for (int i = 1; i <= 14; ++i) {
                    float t = static_cast<float>(i) / 14.0f;
                    glm::vec2 b{x0 + 0.13f * std::sin(t * 7.0f), -0.88f * t};
                    d = std::min(d, Segment(p, a, b, 0.15f - 0.08f * t));
                    a = b;
                }
            }
            return d;
        };
        Shape head = [](glm::vec2 p) { return Circle(p, {0, 0.3f}, 0.52f); };
        Outlined(l, Union({arms, head}), kPurple);
        for (float x : {-0.2f, 0.2f}) {
            Plain(
                l,
                [x](glm::vec2 p) {
                    return Circle(p, {x, 0.35f}, 0.13f);
                },
                kWhite);
            Plain(
                l,
                [x](glm::vec2 p) {
                    return Circle(p, {x, 0.33f}, 0.065f);
                },
                kInk);
        }
    });
    return sprite;
}

gw::SpriteRef Mask() {
    static const gw::SpriteRef sprite = Painted("mask", [](std::vector<Layer>& l) {
        Shape straps = Mirrored([](glm::vec2 p) {
            return std::min(Segment(p, {0.55f, 0.22f}, {0.92f, 0.4f}, 0.05f),
                            Segment(p, {0.55f, -0.22f}, {0.92f, -0.4f}, 0.05f));
        });
        Plain(l, straps, kInk);
        Outlined(
            l,
            [](glm::vec2 p) {
                return Box(p, {0, 0}, {0.62f, 0.42f}, 0.26f);
            },
            kSky);
        for (float y : {0.15f, -0.02f, -0.19f})
            Plain(l,
                  [y](glm::vec2 p) {
                      return Segment(p, {-0.4f, y}, {0.4f, y}, 0.03f);
                  },
                  {0.36f, 0.6f, 0.8f, 1.0f});
    });
    return sprite;
}

gw::SpriteRef Glasses() {
    static const gw::SpriteRef sprite = Painted("glasses", [](std::vector<Layer>& l) {
        Plain(l, Mirrored([](glm::vec2 p) {
                  return Circle(p, {0.42f, 0.0f}, 0.31f);
              }),
              {0.75f, 0.9f, 1.0f, 0.8f});
        Shape frame = Union({Mirrored([](glm::vec2 p) {
                                 return std::min(Ring(p, {0.42f, 0.0f}, 0.33f, 0.07f),
                                                 Segment(p, {0.74f, 0.08f}, {0.95f, 0.3f}, 0.06f));
                             }),
                             [](glm::vec2 p) {
                                 return Segment(p, {-0.1f, 0.08f}, {0.1f, 0.08f}, 0.06f);
                             }});
        Plain(l, frame, kInk);
    });
    return sprite;
}

gw::SpriteRef Thermometer() {
    static const gw::SpriteRef sprite = Painted("thermometer", [](std::vector<Layer>& l) {
        Shape glass = Union({[](glm::vec2 p) {
                                 return Box(p, {0, 0.12f}, {0.18f, 0.7f}, 0.18f);
                             },
                             [](glm::vec2 p) {
                                 return Circle(p, {0, -0.58f}, 0.32f);
                             }});
        Outlined(l, glass, kWhite);
        Plain(
            l,
            [](glm::vec2 p) {
                return Circle(p, {0, -0.58f}, 0.2f);
            },
            kRed);
        Plain(
            l,
            [](glm::vec2 p) {
                return Box(p, {0, -0.15f}, {0.07f, 0.45f}, 0.07f);
            },
            kRed);
        for (float y : {0.55f, 0.35f, 0.15f, -0.05f})
            Plain(
                l,
                [y](glm::vec2 p) {
                    return Segment(p, {0.3f, y}, {0.48f, y}, 0.035f);
                },
                kInk);
    });
    return sprite;
}

gw::SpriteRef Hat() {
    static const gw::SpriteRef sprite = Painted("hat", [](std::vector<Layer>& l) {
        Shape hat = Union({[](glm::vec2 p) {
                               return Box(p, {0, -0.42f}, {0.88f, 0.12f}, 0.12f);
                           },
                           [](glm::vec2 p) {
                               return Box(p, {0, 0.05f}, {0.5f, 0.5f}, 0.14f);
                           }});
        Outlined(l, hat, {0.3f, 0.3f, 0.36f, 1.0f});
        Plain(
            l,
            [](glm::vec2 p) {
                return Box(p, {0, -0.16f}, {0.43f, 0.1f}, 0.0f);
            },
            kRed);
    });
    return sprite;
}

gw::SpriteRef Paw() {
    static const gw::SpriteRef sprite = Painted("paw", [](std::vector<Layer>& l) {
        Outlined(
            l,
            [](glm::vec2 p) {
                return Box(p, {0, -0.35f}, {0.42f, 0.32f}, 0.3f);
            },
            kBrown);
        const glm::vec2 toes[] = {{-0.6f, 0.12f}, {-0.22f, 0.48f}, {0.22f, 0.48f}, {0.6f, 0.12f}};
        for (glm::vec2 c : toes)
            Outlined(
                l, [c](glm::vec2 p) { return Circle(p, c, 0.21f); }, kBrown);
    });
    return sprite;
}

gw::SpriteRef EyePatch() {
    static const gw::SpriteRef sprite = Painted("eye patch", [](std::vector<Layer>& l) {
        Face(l);
        Plain(
            l,
            [](glm::vec2 p) {
                return Circle(p, {-0.3f, 0.15f}, 0.09f);
            },
            kInk);
        Plain(
            l,
            [](glm::vec2 p) {
                return Segment(p, {-0.78f, 0.45f}, {0.82f, 0.0f}, 0.05f);
            },
            kInk);
        Plain(
            l,
            [](glm::vec2 p) {
                return Circle(p, {0.3f, 0.15f}, 0.24f);
            },
            kInk);
    });
    return sprite;
}

gw::SpriteRef Frog() {
    static const gw::SpriteRef sprite = Painted("frog", [](std::vector<Layer>& l) {
        Shape head = Union({[](glm::vec2 p) {
                                return Box(p, {0, -0.18f}, {0.82f, 0.5f}, 0.45f);
                            },
                            Mirrored([](glm::vec2 p) {
                                return Circle(p, {0.42f, 0.38f}, 0.27f);
                            })});
        Outlined(l, head, kGreen);
        Plain(l, Mirrored([](glm::vec2 p) { return Circle(p, {0.42f, 0.4f}, 0.16f); }), kWhite);
        Plain(l, Mirrored([](glm::vec2 p) { return Circle(p, {0.42f, 0.38f}, 0.08f); }), kInk);
        Plain(
            l,
            [](glm::vec2 p) {
                return Segment(p, {-0.45f, -0.25f}, {0.45f, -0.25f}, 0.04f);
            },
            kInk);
    });
    return sprite;
}

gw::SpriteRef Shirt(bool red) {
    auto paint = [](const char* name, glm::vec4 color) {
        return Painted(name, [color](std::vector<Layer>& l) {
            Shape shirt = [](glm::vec2 p) {
                float body = Polygon(p, {{-0.35f, 0.72f},
                                         {-0.9f, 0.42f},
                                         {-0.7f, 0.02f},
                                         {-0.5f, 0.14f},
                                         {-0.5f, -0.8f},
                                         {0.5f, -0.8f},
                                         {0.5f, 0.14f},
                                         {0.7f, 0.02f},
                                         {0.9f, 0.42f},
                                         {0.35f, 0.72f}});
                return std::max(body, -Circle(p, {0, 0.8f}, 0.24f)) - 0.03f;
            };
            Outlined(l, shirt, color);
        });
    };
    static const gw::SpriteRef casual = paint("casual shirt", {0.3f, 0.6f, 0.95f, 1.0f});
    static const gw::SpriteRef redShirt = paint("red shirt", kRed);
    return red ? redShirt : casual;
}

gw::SpriteRef Blindfold() {
    static const gw::SpriteRef sprite = Painted("blindfold", [](std::vector<Layer>& l) {
        Face(l);
        Shape band = Union({[](glm::vec2 p) {
                                return Box(p, {0, 0.15f}, {0.9f, 0.17f}, 0.05f);
                            },
                            [](glm::vec2 p) {
                                return Segment(p, {0.82f, 0.12f}, {0.96f, -0.28f}, 0.06f);
                            }});
        Outlined(l, band, {0.3f, 0.3f, 0.36f, 1.0f}, 0.05f);
    });
    return sprite;
}

gw::SpriteRef Mustache() {
    static const gw::SpriteRef sprite = Painted("mustache", [](std::vector<Layer>& l) {
        Outlined(
            l,
            [](glm::vec2 p) {
                return Circle(p, {0, 0.32f}, 0.24f);
            },
            kSkin);
        Shape half = [](glm::vec2 p) {
            return std::min(Segment(p, {0.05f, -0.02f}, {0.48f, -0.12f}, 0.2f),
                            Segment(p, {0.48f, -0.12f}, {0.82f, 0.16f}, 0.09f));
        };
        Outlined(l, Mirrored(half), {0.36f, 0.22f, 0.12f, 1.0f}, 0.06f);
    });
    return sprite;
}

gw::SpriteRef SwappedPhoto() {
    static const gw::SpriteRef sprite = Painted("swapped photo", [](std::vector<Layer>& l) {
        Outlined(l,
                 [](glm::vec2 p) {
                     return Box(p, {0, 0}, {0.92f, 0.62f}, 0.12f);
                 },
                 {1.0f, 0.97f, 0.9f, 1.0f});
        Plain(
            l,
            [](glm::vec2 p) {
                return Box(p, {-0.44f, 0}, {0.32f, 0.42f}, 0.05f);
            },
            kSky);
        Shape person = Union({[](glm::vec2 p) {
                                  return Circle(p, {-0.44f, 0.1f}, 0.15f);
                              },
                              [](glm::vec2 p) {
                                  return Box(p, {-0.44f, -0.32f}, {0.24f, 0.14f}, 0.12f);
                              }});
        Plain(l, person, {0.4f, 0.45f, 0.55f, 1.0f});
        for (float y : {0.25f, 0.0f, -0.25f})
            Plain(l,
                  [y](glm::vec2 p) {
                      return Segment(p, {0.08f, y}, {0.7f - y * 0.3f, y}, 0.05f);
                  },
                  {0.6f, 0.62f, 0.68f, 1.0f});
        Shape cross = [](glm::vec2 p) {
            return std::min(Segment(p, {-0.72f, -0.36f}, {-0.16f, 0.36f}, 0.07f),
                            Segment(p, {-0.72f, 0.36f}, {-0.16f, -0.36f}, 0.07f));
        };
        Plain(l, cross, kRed);
    });
    return sprite;
}

gw::SpriteRef Adult() {
    static const gw::SpriteRef sprite = Painted("adult", [](std::vector<Layer>& l) {
        Outlined(l,
                 [](glm::vec2 p) {
                     return Circle(p, {0, 0}, 0.94f);
                 },
                 {1.0f, 0.62f, 0.16f, 1.0f});
        Shape figures = Union({
            [](glm::vec2 p) {
                return Segment(p, {-0.5f, -0.42f}, {-0.5f, 0.42f}, 0.09f);
            },
            [](glm::vec2 p) {
                return Segment(p, {-0.5f, 0.42f}, {-0.66f, 0.28f}, 0.08f);
            },
            [](glm::vec2 p) {
                return Ring(p, {-0.08f, 0.22f}, 0.17f, 0.075f);
            },
            [](glm::vec2 p) {
                return Ring(p, {-0.08f, -0.22f}, 0.2f, 0.08f);
            },
            [](glm::vec2 p) {
                return Segment(p, {0.5f, -0.17f}, {0.5f, 0.17f}, 0.07f);
            },
            [](glm::vec2 p) {
                return Segment(p, {0.33f, 0.0f}, {0.67f, 0.0f}, 0.07f);
            },
        });
        Plain(l, figures, kWhite);
    });
    return sprite;
}

gw::SpriteRef PoliceBadge() {
    static const gw::SpriteRef sprite = Painted("police badge", [](std::vector<Layer>& l) {
        Shape shield = [](glm::vec2 p) {
            return Polygon(p, {{-0.7f, 0.72f},
                               {0.7f, 0.72f},
                               {0.7f, 0.05f},
                               {0.0f, -0.85f},
                               {-0.7f, 0.05f}}) -
                   0.08f;
        };
        Outlined(l, shield, {0.16f, 0.28f, 0.6f, 1.0f});
        std::vector<glm::vec2> star;
        for (int i = 0; i < 10; ++i) {
            float angle = 1.5707963f + static_cast<float>(i) * 0.62831853f;
            float r = i % 2 == 0 ? 0.42f : 0.18f;
            star.push_back(glm::vec2(0.0f, 0.08f) +
                           glm::vec2(std::cos(angle), std::sin(angle)) * r);
        }
        Plain(l, [star](glm::vec2 p) { return Polygon(p, star); }, {1.0f, 0.82f, 0.2f, 1.0f});
    });
    return sprite;
}

gw::SpriteRef Ghost() {
    static const gw::SpriteRef sprite = Painted("ghost", [](std::vector<Layer>& l) {
        Shape ghost = [](glm::vec2 p) {
            float body =
                std::min(Circle(p, {0, 0.2f}, 0.6f), Box(p, {0, -0.3f}, {0.6f, 0.5f}, 0.0f));
            float hem = std::min({Circle(p, {-0.4f, -0.8f}, 0.2f), Circle(p, {0.0f, -0.8f}, 0.2f),
                                  Circle(p, {0.4f, -0.8f}, 0.2f)});
            return std::max(body, -hem);
        };
        Outlined(l, ghost, {1.0f, 1.0f, 1.0f, 0.7f});
        Plain(l, Mirrored([](glm::vec2 p) {
                  return Box(p, {0.22f, 0.22f}, {0.08f, 0.13f}, 0.08f);
              }),
              kInk);
    });
    return sprite;
}

gw::SpriteRef Heart() {
    return uikit::HeartSprite();
}

gw::SpriteRef MaskButton() {
    return Mask();
}

gw::SpriteRef InvisibleButton() {
    return Ghost();
}

gw::SpriteRef HeartButton() {
    return Heart();
}

}  // namespace icons
