/*
 * Drives the property window with simulated typing and keys, then checks what reaches the tool,
 * the stored preferences and, through the tool, the particles. Confirming a window fills the
 * tool's kind, offset and value; the tool's apply calls then write that value at that offset into
 * particle records. Two of the tool tests need no window: one sets those three fields by hand, the
 * other leaves them unset.
 */
#include "game/tools/PropertyTool.h"
#include "elements/ElementIds.h"
#include "game/PropertyWindow.h"
#include "particles/Brush.h"
#include "particles/ParticleRecord.h"
#include "particles/Simulation.h"
#include "support/Scene.h"
#include "support/driver/Driver.h"
#include "ui/Keys.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/widgets/DropDown.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

using namespace ElementId;

namespace {

// Keeps the last setting in memory, so a second window given the same object opens on what the
// first one stored.
class StoredPreferences : public PropertyPreferences
{
public:
    int fieldIndex = 0;
    std::string valueText;
    int stores = 0;

    int ReadFieldIndex() const override { return fieldIndex; }
    std::string ReadValueText() const override { return valueText; }
    void Store(int index, const std::string& text) override
    {
        fieldIndex = index;
        valueText = text;
        stores++;
    }
};

// Returns -1 for an unknown name, and callers use the result as it comes, so a name in a test has
// to match a property exactly, case included.
int FieldIndex(const std::string& name)
{
    const auto list = ParticleRecord::PropertyList();
    for (size_t i = 0; i < list.size(); i++) {
        if (list[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

// The text of the error on top, or empty when the top window is no error message.
std::string ErrorOnTop(Driver& driver)
{
    ui::Window* top = driver.Manager().TopWindow();
    if (!dynamic_cast<ErrorMessage*>(top))
        return {};
    std::string texts;
    for (int i = 0; i < top->CountComponents(); i++) {
        // The bar after each label keeps a searched phrase from matching across the end of one
        // label and the start of the next.
        if (auto* label = dynamic_cast<ui::Label*>(top->ComponentAt(i)))
            texts += label->Content() + "|";
    }
    return texts;
}

// Chooses the field and types the text into the window, then confirms with Return.
void ChooseAndConfirm(Driver& driver, PropertyWindow* window, const std::string& field, const std::string& text)
{
    window->PropertyBox()->SelectByValue(FieldIndex(field));
    window->ValueField()->SetContent("");
    // Keys go to the driver, not to the field, so they reach it only while it holds the focus, as
    // it does in a newly opened window.
    driver.Type(text);
    driver.Key(ui::Key::Return, '\r');
}

} // namespace

// Whether a number is accepted depends on the field as well as on its form. 146 and #92 are the
// same number (9 * 16 + 2) and both are refused for type, while ctype takes 146. For a float a
// leading number is enough, so 12abc gives 12 and abc is refused.
TEST(PropertyWindow, ParsesEachFieldKindAndRefusesWhatItCannotSet)
{
    // In an accepted row only one of the last two columns counts: number for a float field,
    // integer for the rest. 0x1F and #1F are 1 * 16 + 15 = 31, a bare 0x is 0, and 0xFFFFFFFF has
    // all 32 bits set, which reads as -1 in a signed int.
    const struct
    {
        const char* field;
        const char* text;
        const char* error; // empty: accepted
        int integer;
        float number;
    } cases[] = {
        {"tmp", "0x1F", "", 31, 0},
        {"tmp", "#1F", "", 31, 0},
        {"tmp", "31", "", 31, 0},
        {"tmp", "0x", "", 0, 0},
        {"tmp", "-7", "", -7, 0},
        {"type", "dust", "", DUST, 0},
        {"type", "WaTr", "", WATR, 0},
        {"type", "2", "", WATR, 0},
        {"type", "0x1", "", DUST, 0},
        {"type", "256", "Invalid Particle Type", 0, 0},
        {"type", "0x100", "Invalid Particle Type", 0, 0},
        {"type", "146", "Invalid Particle Type", 0, 0},
        {"type", "#92", "Invalid Particle Type", 0, 0},
        {"type", "nothing such", "Invalid value provided", 0, 0},
        {"ctype", "watr", "", WATR, 0},
        {"ctype", "146", "", 146, 0},
        {"dcolour", "#FF0000", "", 0x00FF0000, 0},
        {"flags", "0xFFFFFFFF", "", -1, 0},
        {"temp", "300.5", "", 0, 300.5f},
        {"temp", "12abc", "", 0, 12.0f},
        {"temp", "abc", "Invalid value provided", 0, 0},
        {"life", "x", "Invalid value provided", 0, 0},
    };
    Scene scene;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        // New objects for each row, so that an earlier accepted row can't spoil the ValueNone and
        // zero stores expected after a refusal.
        Driver driver;
        PropertyTool tool;
        StoredPreferences preferences;
        auto* window = new PropertyWindow(&tool, &scene.sim, &preferences);
        ChooseAndConfirm(driver, window, c.field, c.text);
        if (*c.error) {
            EXPECT_NE(ErrorOnTop(driver).find(c.error), std::string::npos) << ErrorOnTop(driver);
            EXPECT_NE(ErrorOnTop(driver).find("Could not set property"), std::string::npos);
            EXPECT_EQ(tool.propertyKind, ValueNone);
            EXPECT_EQ(preferences.stores, 0);
            continue;
        }
        EXPECT_EQ(ErrorOnTop(driver), "");
        const PropertyField field = ParticleRecord::PropertyList()[FieldIndex(c.field)];
        EXPECT_EQ(tool.propertyKind, field.kind);
        EXPECT_EQ(tool.propertyOffset, field.offset);
        if (field.kind == ValueFloat)
            EXPECT_EQ(tool.propertyValue.number, c.number);
        else
            EXPECT_EQ(tool.propertyValue.integer, c.integer);
        EXPECT_EQ(preferences.fieldIndex, FieldIndex(c.field));
        EXPECT_EQ(preferences.valueText, c.text);
        // Whatever the answer, the window has gone.
        EXPECT_EQ(driver.Manager().TopWindow(), nullptr);
    }
}

TEST(PropertyWindow, ReopensOnTheLastSettingAndLeavesEverythingOnExit)
{
    Scene scene;
    Driver driver;
    PropertyTool tool;
    StoredPreferences preferences;
    ChooseAndConfirm(driver, new PropertyWindow(&tool, &scene.sim, &preferences), "life", "42");
    ASSERT_EQ(tool.propertyValue.integer, 42);

    auto* reopened = new PropertyWindow(&tool, &scene.sim, &preferences);
    EXPECT_EQ(reopened->PropertyBox()->CurrentOption().first, "life");
    EXPECT_EQ(reopened->ValueField()->Content(), "42");
    EXPECT_TRUE(reopened->HasFocus(reopened->ValueField()));
    // Typing before Escape makes the field differ from the stored 42, so a setting that leaked out
    // on leaving would show in the checks below.
    driver.Type("0");
    driver.Key(ui::Key::Escape, 27);
    EXPECT_EQ(driver.Manager().TopWindow(), nullptr);
    EXPECT_EQ(tool.propertyValue.integer, 42);
    EXPECT_EQ(preferences.valueText, "42");

    // An empty text on OK changes nothing and shows nothing.
    auto* emptied = new PropertyWindow(&tool, &scene.sim, &preferences);
    emptied->ValueField()->SetContent("");
    driver.Key(ui::Key::Return, '\r');
    EXPECT_EQ(driver.Manager().TopWindow(), nullptr);
    EXPECT_EQ(preferences.stores, 1);
}

TEST(PropertyWindow, ArrowKeysStepThroughTheFieldsAndStopAtTheEnds)
{
    Scene scene;
    Driver driver;
    PropertyTool tool;
    StoredPreferences preferences;
    // Starting at 1 lets the first Up move to 0 and the second show that the list stops there
    // instead of wrapping round.
    preferences.fieldIndex = 1;
    auto* window = new PropertyWindow(&tool, &scene.sim, &preferences);
    EXPECT_EQ(window->PropertyBox()->Options().size(), 14u);
    driver.Key(ui::Key::Up);
    EXPECT_EQ(window->PropertyBox()->CurrentOption().second, 0);
    driver.Key(ui::Key::Up);
    EXPECT_EQ(window->PropertyBox()->CurrentOption().second, 0);
    // From index 0 the last of 14 fields is 13 steps away, so 20 presses overrun it by 7; with
    // wrapping they would end on index 6.
    for (int i = 0; i < 20; i++)
        driver.Key(ui::Key::Down);
    EXPECT_EQ(window->PropertyBox()->CurrentOption().first, "pavg1");
}

TEST(PropertyTool, WritesTheWindowsChoiceIntoTheParticlesItIsAppliedTo)
{
    Scene scene;
    for (int x = 10; x < 20; x++)
        scene.Place(DUST, x, 10);
    Driver driver;
    PropertyTool tool;
    StoredPreferences preferences;
    ChooseAndConfirm(driver, new PropertyWindow(&tool, &scene.sim, &preferences), "temp", "500");
    // The corners come in mixed order, x falling while y rises, and both edge columns belong to
    // the box, so the seven particles from 12 to 18 change.
    tool.ApplyBox(scene.sim, nullptr, {18, 10}, {12, 12});
    for (int x = 10; x < 20; x++)
        EXPECT_EQ(scene.Particle(scene.At(x, 10)).temp == 500.0f, x >= 12 && x <= 18) << x;
}

TEST(PropertyTool, WritesOverTheBrushLinesAndFillsWithinTheField)
{
    PropertyTool tool;
    tool.propertyKind = ValueInt;
    tool.propertyOffset = static_cast<int>(offsetof(ParticleRecord, tmp));
    tool.propertyValue.integer = 77;
    auto tmpAt = [](Scene& scene, int x, int y) { return scene.Particle(scene.At(x, y)).tmp; };

    {
        SCOPED_TRACE("brush, and a photon where the particle map is empty");
        Scene scene;
        for (int x = 0; x < 6; x++)
            scene.Place(DUST, x, 0);
        scene.Place(PHOT, 0, 1);
        // Centred on the corner, part of the brush falls outside the field; the part inside must
        // still be written, one pixel from the centre but not two.
        Brush brush(1, 1);
        tool.ApplyPoint(scene.sim, &brush, {0, 0});
        EXPECT_EQ(tmpAt(scene, 0, 0), 77);
        EXPECT_EQ(tmpAt(scene, 1, 0), 77);
        EXPECT_EQ(tmpAt(scene, 2, 0), 0);
        EXPECT_EQ(tmpAt(scene, 0, 1), 77);
    }
    {
        SCOPED_TRACE("the field's far edges");
        Scene scene;
        scene.Place(DUST, SimWidth - 1, SimHeight - 1);
        // SimWidth and SimHeight are the first coordinates past the edges and must be ignored. The
        // last write, one pixel further in, proves that the particle could be reached.
        tool.WritePropertyAt(scene.sim, SimWidth, SimHeight - 1);
        tool.WritePropertyAt(scene.sim, SimWidth - 1, SimHeight);
        EXPECT_EQ(tmpAt(scene, SimWidth - 1, SimHeight - 1), 0);
        tool.WritePropertyAt(scene.sim, SimWidth - 1, SimHeight - 1);
        EXPECT_EQ(tmpAt(scene, SimWidth - 1, SimHeight - 1), 77);
    }
    {
        SCOPED_TRACE("a one-pixel line leaves no diagonal gap");
        Scene scene;
        for (int y = 20; y < 30; y++) {
            for (int x = 20; x < 30; x++)
                scene.Place(DUST, x, y);
        }
        Brush dot(0, 0);
        // The ends lie at least one pixel inside the block of dust, so the neighbours looked up
        // below are placed particles as well.
        tool.ApplyLine(scene.sim, &dot, {28, 21}, {21, 25}, false);
        // Every written pixel touches the next one along an edge, from one end to the other.
        EXPECT_EQ(tmpAt(scene, 21, 25), 77);
        EXPECT_EQ(tmpAt(scene, 28, 21), 77);
        int written = 0;
        for (int y = 20; y < 30; y++) {
            for (int x = 20; x < 30; x++) {
                if (tmpAt(scene, x, y) != 77)
                    continue;
                written++;
                const bool edgeNeighbour = tmpAt(scene, x + 1, y) == 77 || tmpAt(scene, x - 1, y) == 77 ||
                                           tmpAt(scene, x, y + 1) == 77 || tmpAt(scene, x, y - 1) == 77;
                EXPECT_TRUE(edgeNeighbour) << x << "," << y;
            }
        }
        // Moving only along edges from (28, 21) to (21, 25) takes 7 steps across and 4 down, which
        // is 12 pixels with the first; a line with diagonal steps could do with 8.
        EXPECT_GE(written, 8 + 4);
    }
    {
        SCOPED_TRACE("fill over the connected particles of one element");
        Scene scene;
        for (int x = 40; x < 45; x++)
            scene.Place(DUST, x, 40);
        scene.Place(WATR, 45, 40);
        scene.Place(DUST, 46, 40);
        // The water at 45 stops the fill and cuts off the dust at 46, which stays 0 although its
        // element matches.
        tool.ApplyFill(scene.sim, nullptr, {40, 40});
        EXPECT_EQ(tmpAt(scene, 44, 40), 77);
        EXPECT_EQ(tmpAt(scene, 45, 40), 0);
        EXPECT_EQ(tmpAt(scene, 46, 40), 0);
    }
}

TEST(PropertyTool, WritesNothingUntilAFieldIsChosen)
{
    Scene scene;
    const int i = scene.Place(DUST, 5, 5);
    const ParticleRecord before = scene.Particle(i);
    PropertyTool tool;
    Brush brush(2, 2);
    tool.ApplyPoint(scene.sim, &brush, {5, 5});
    tool.ApplyFill(scene.sim, &brush, {5, 5});
    // Comparing the whole record catches a write at any offset, which a check of single fields
    // could miss.
    EXPECT_EQ(std::memcmp(&before, &scene.Particle(i), sizeof before), 0);
}
