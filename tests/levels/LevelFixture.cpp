/*
 * Builds the screen widgets that a level script writes to and the queue of visitors it judges, and
 * gives tests accessors to look at both. The constructor installs the preference store and the log
 * capture before it builds the screen, and the destructor withdraws them after the scene is gone.
 * Populate runs from inside the template that Make instantiates, so visitors and pictures are in
 * place before the test's own settings are applied and the first frame runs.
 */
#include "tests/levels/LevelFixture.h"

#include <glm/glm.hpp>

namespace levels {

namespace {

template <class W>
W* Widget(gw::SceneObject& parent, const std::string& name, bool shown = true) {
    gw::SceneObject* o = parent.AddChild(name);
    o->Add<gw::RectTransform>();
    W* widget = o->Add<W>();
    o->SetActive(shown);
    return widget;
}

}  // namespace

LevelTest::LevelTest() {
    gw::SetPrefs(&prefs);
    gw::SetLogCapture(true);
    gw::SetLogQuiet(true);
    BuildScreen();
}

LevelTest::~LevelTest() {
    // The scene goes first, while the preference store and log capture are still installed; left
    // to the member destructors, it would be torn down after both were withdrawn.
    scene.reset();
    gw::SetLogCapture(false);
    gw::SetLogQuiet(false);
    gw::SetPrefs(nullptr);
}

void LevelTest::BuildScreen() {
    gw::SceneObject* screen = scene->CreateObject("Screen");
    ui = screen->Add<UIManager>();
    ui->conditionImg = Widget<gw::Image>(*screen, "conditionImg");
    ui->checkImgOK = screen->AddChild("checkImgOK");
    ui->checkImgNo = screen->AddChild("checkImgNo");
    ui->levelCondiText = Widget<gw::Text>(*screen, "levelCondiText");
    ui->respiratorBtn = Widget<gw::Button>(*screen, "respiratorBtn", false);
    ui->invisibleBtn = Widget<gw::Button>(*screen, "invisibleBtn", false);
    ui->heartBtn = Widget<gw::Button>(*screen, "heartBtn", false);
    gw::Text* reading = Widget<gw::Text>(*screen, "temperatureText", false);
    reading->fontSize = ReadingLevel::kRestFontSize;
    ui->temperatureText = reading;
    ui->kanban = screen->AddChild("kanban");
    gw::SceneObject* desk = screen->AddChild("desktopPhoto");
    desk->Add<gw::RectTransform>()->SetAnchoredPosition({ReadingLevel::kDeskPhotoRestX, 40.0f});
    ui->desktopPhoto = desk;
    ui->fakeAvatar = Widget<gw::Image>(*screen, "fakeAvatar", false);
    ui->passParticle = screen->AddChild("passParticle");
    avatar = Widget<gw::Image>(*screen, "Avatar");
    // The card's three widgets are not handed to the UI manager; their tags and object names are
    // what identifies them in the scene.
    avatar->Object().SetTag("Avatar");
    photo = Widget<gw::Image>(*screen, "Photo");
    photo->Object().SetTag("Photo");
    name = Widget<gw::Text>(*screen, "Name");
    name->Object().SetTag("Name");
    scene->Step();
}

gw::Material LevelTest::SlotMaterial(size_t slot) {
    gw::Material m("slot " + std::to_string(slot), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    m.SetInt("_SrcBlend", 1);
    m.SetInt("_ZWrite", 1);
    return m;
}

void LevelTest::Populate(gw::SceneObject& root, InspectionLevel& level, int visitors) {
    gw::SceneObject* queue = root.AddChild("Queue");
    // Picture(i) refers to the latest level made, so pictures of an earlier one in the same test
    // are dropped.
    pictures_.clear();
    for (int i = 0; i < visitors; ++i) {
        const std::string visitorName = "Visitor (" + std::to_string(i) + ")";
        gw::SceneObject* visitor = queue->AddChild(visitorName);
        auto* body = visitor->AddChild("Body")->Add<gw::MeshRenderer>();
        for (size_t s = 0; s < kBodySlots; ++s) body->materials.push_back(SlotMaterial(s));
        auto* hat = visitor->AddChild("Hat")->Add<gw::MeshRenderer>();
        for (size_t s = 0; s < 2; ++s) hat->materials.push_back(SlotMaterial(s));
        visitor->Add<PlayerController>();
        pictures_.push_back(gw::MakeSprite("photo " + std::to_string(i), 4, 4, {}));
        level.avatarList.push_back(pictures_.back());
        // Tops the list up to one name per visitor and leaves a full list alone. With eight
        // visitors and three names already there, "Name 0" to "Name 4" would land in places 3 to
        // 7.
        if (level.nameList.size() < static_cast<size_t>(visitors))
            level.nameList.push_back("Name " + std::to_string(i));
    }
}

PlayerController* LevelTest::Visitor(int i) const {
    gw::SceneObject* o = levelRoot->FindChild("Queue/Visitor (" + std::to_string(i) + ")");
    return o ? o->Get<PlayerController>() : nullptr;
}

// Visitor returns null for an index outside the queue, and neither this nor HatOf checks for it,
// so the visitor must exist.
gw::MeshRenderer* LevelTest::Body(int i) const {
    return Visitor(i)->Object().FindChild("Body")->Get<gw::MeshRenderer>();
}

gw::MeshRenderer* LevelTest::HatOf(int i) const {
    return Visitor(i)->Object().FindChild("Hat")->Get<gw::MeshRenderer>();
}

float LevelTest::DeskPhotoX() const {
    return ui->desktopPhoto->Get<gw::RectTransform>()->AnchoredPosition().x;
}

std::vector<std::string> LevelTest::Log() {
    return gw::TakeCapturedLog();
}

}  // namespace levels
