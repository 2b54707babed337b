/*
 * Lets the player pick a particle field, type a value and hand both to the property tool. The
 * constructor fills the drop-down from the particle property list, restores the last field and
 * text, and pushes the window. OK pops the window, runs SetProperty when there is text, and then
 * lets the window delete itself. SetProperty parses by the field's kind and writes the tool and
 * the preferences only once every check has passed, so a refusal leaves both as they were.
 */
#include "game/PropertyWindow.h"

#include "client/Client.h"
#include "game/tools/PropertyTool.h"
#include "particles/ParticleRecord.h"
#include "particles/Simulation.h"
#include "ui/Keys.h"
#include "ui/Palette.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/DialogueSupport.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/DropDown.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"

#include <ios>
#include <optional>
#include <sstream>

namespace {

constexpr ui::Vec2 WindowSize{200, 87};
// The highest id that IsAvailableElement lets through as an index into elementTable.
constexpr int LastElementId = 255;

const char* const FieldPreference = "Prop.Type";
const char* const ValuePreference = "Prop.Value";
const char* const ErrorTitle = "Could not set property";
// The one field whose value must name an element of this build.
const char* const TypeFieldName = "type";

// Reads the whole number in the text, decimal or hexadecimal; the number may be followed by anything.
template <typename Number> std::optional<Number> ReadNumber(const std::string& text, bool hexadecimal)
{
    std::istringstream stream(text);
    // With these flags a failed extraction throws, so empty text, text without a leading number
    // and a number out of range all end in the catch below as nullopt.
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    Number value{};
    try {
        if (hexadecimal)
            stream >> std::hex;
        stream >> value;
    } catch (const std::ios::failure&) {
        return std::nullopt;
    }
    return value;
}

// "0x" and "#" introduce hexadecimal digits; otherwise the text is decimal.
template <typename Number> std::optional<Number> ReadWhole(const std::string& text)
{
    // The prefix is cut off before reading: "0x1F" and "#1F" both give 31. The length tests
    // require at least one character after the prefix; a bare "0x" or "#" goes to the decimal
    // reading.
    if (text.size() > 2 && text.compare(0, 2, "0x") == 0)
        return ReadNumber<Number>(text.substr(2), true);
    if (text.size() >= 2 && text[0] == '#')
        return ReadNumber<Number>(text.substr(1), true);
    return ReadNumber<Number>(text, false);
}

// Tests the same prefixes as ReadWhole. The two must change together, or an element field would
// look up a hexadecimal number as a name.
bool HexadecimalForm(const std::string& text)
{
    return (text.size() > 2 && text.compare(0, 2, "0x") == 0) || (text.size() >= 2 && text[0] == '#');
}

void ShowError(const std::string& message)
{
    new ErrorMessage(ErrorTitle, message, nullptr);
}

// An element field also takes the name of an element, unless the text is written in hexadecimal.
std::optional<int> ReadIntegerValue(const PropertyField& field, const std::string& text, Simulation* sim)
{
    // The name is tried first, and text that names no element falls through to the number, so an
    // element field accepts either. Without a simulation there are no names to look up and only
    // numbers work.
    if (field.kind == ValueElement && !HexadecimalForm(text)) {
        const int byName = sim ? sim->ElementIdByName(text) : -1;
        if (byName >= 0)
            return byName;
    }
    return ReadWhole<int>(text);
}

// The text read by the field's kind; a refusal shows why.
std::optional<PropertyTool::Value> ParseValue(const PropertyField& field, const std::string& text, Simulation* sim)
{
    // Only the member that belongs to field.kind is filled in, so whoever uses the value must pick
    // the member by that same kind.
    PropertyTool::Value value{0};
    bool read = false;
    switch (field.kind) {
    case ValueElement:
    case ValueInt:
        if (const std::optional<int> number = ReadIntegerValue(field, text, sim)) {
            value.integer = *number;
            read = true;
        }
        break;
    case ValueUInt:
        if (const std::optional<unsigned int> number = ReadWhole<unsigned int>(text)) {
            value.unsignedInteger = *number;
            read = true;
        }
        break;
    case ValueFloat:
        if (const std::optional<float> number = ReadNumber<float>(text, false)) {
            value.number = *number;
            read = true;
        }
        break;
    // Returns with its own message, so the check below does not show a second one.
    default:
        ShowError("Invalid property");
        return std::nullopt;
    }
    if (!read) {
        ShowError("Invalid value provided");
        return std::nullopt;
    }
    return value;
}

bool IsAvailableElement(const Simulation* sim, int type)
{
    // The range and null tests come before the lookup, since they guard the index and the pointer.
    // Without a simulation no element counts as available.
    return type >= 0 && type <= LastElementId && sim && sim->elementTable[type].Available;
}

// Moves the keyboard focus to the value box once a field is chosen, so that the value can be typed
// straight away.
class PropertyChanged final : public ui::DropDownAction
{
public:
    explicit PropertyChanged(PropertyWindow& window) : window(window) {}
    void SelectionMade(ui::DropDown*, std::pair<std::string, int>) override { window.SetFocus(window.ValueField()); }

private:
    PropertyWindow& window;
};

} // namespace

// The stored number is a position in the property list, not a name: reordering that list changes
// which field an existing preference selects. The first field is the default.
int ClientPropertyPreferences::ReadFieldIndex() const
{
    return Client::Instance().ReadPrefInt(FieldPreference, 0);
}

std::string ClientPropertyPreferences::ReadValueText() const
{
    return Client::Instance().ReadPrefString(ValuePreference, "");
}

void ClientPropertyPreferences::Store(int fieldIndex, const std::string& valueText)
{
    Client::Instance().StorePref(FieldPreference, fieldIndex);
    Client::Instance().StorePref(ValuePreference, valueText);
}

class PropertyWindow::OkayAction final : public ui::ButtonAction
{
public:
    explicit OkayAction(PropertyWindow& window) : window(window) {}

    void Pressed(ui::Button*) override
    {
        // PopWindow names no window, so it has to run before SetProperty, which may open an error
        // message on top.
        ui::WindowManager::Instance().PopWindow();
        if (!window.valueField->Content().empty())
            window.SetProperty();
        // Must stay last: the window deletes itself, and this action refers to it.
        window.CloseSelf();
    }

private:
    PropertyWindow& window;
};

// Preferences passed in are borrowed and must outlive the window; otherwise ownPreferences holds
// the ones created here, and `preferences` points to whichever is in use.
PropertyWindow::PropertyWindow(PropertyTool* tool, Simulation* sim, PropertyPreferences* given)
    : ui::Window({-1, -1}, WindowSize), propertyBox(nullptr), valueField(nullptr), tool(tool), sim(sim),
      properties(ParticleRecord::PropertyList()), preferences(given)
{
    if (!preferences) {
        ownPreferences = std::make_unique<ClientPropertyPreferences>();
        preferences = ownPreferences.get();
    }

    auto title = std::make_unique<ui::Label>(ui::Vec2{4, 5}, ui::Vec2{size.x - 8, 14}, "Edit property");
    title->style.horizontalAlign = ui::Alignment::Near;
    title->style.verticalAlign = ui::Alignment::Near;
    title->SetTextColour(ui::Palette::InfoHeading);
    InsertComponent(std::move(title));

    auto box = std::make_unique<ui::DropDown>(ui::Vec2{8, 25}, ui::Vec2{size.x - 16, 17});
    // Each option's value is its index in `properties`, which SetProperty uses to find the field
    // again.
    for (size_t i = 0; i < properties.size(); i++)
        box->AppendOption({properties[i].name, static_cast<int>(i)});
    box->SelectByValue(preferences->ReadFieldIndex());
    // Attached only after the stored field has been selected, because the action uses valueField,
    // which is still null at this point.
    box->SetAction(std::make_unique<PropertyChanged>(*this));
    propertyBox = InsertComponent(std::move(box));

    auto field = std::make_unique<ui::Textbox>(ui::Vec2{8, 46}, ui::Vec2{size.x - 16, 16}, preferences->ReadValueText(),
                                               "[value]");
    field->style.horizontalAlign = ui::Alignment::Near;
    field->style.verticalAlign = ui::Alignment::Middle;
    valueField = InsertComponent(std::move(field));
    SetFocus(valueField);

    auto okay = std::make_unique<ui::Button>(ui::Vec2{0, size.y - 17}, ui::Vec2{size.x, 17}, "OK");
    okay->style.horizontalAlign = ui::Alignment::Near;
    okay->style.verticalAlign = ui::Alignment::Middle;
    okay->style.borderIdle = DialogueButtonBorder;
    okay->SetAction(std::make_unique<OkayAction>(*this));
    SetOkayButton(InsertComponent(std::move(okay)));

    // Comes last, so that the window is complete when the window manager gets it.
    ui::WindowManager::Instance().PushWindow(this);
}

PropertyWindow::~PropertyWindow() = default;

void PropertyWindow::SetProperty()
{
    const ui::DropDown::Option option = propertyBox->CurrentOption();
    const std::string text = valueField->Content();
    // A missing selection or empty text ends quietly without a message. The bounds test protects
    // the index into `properties` below.
    if (option.second < 0 || option.second >= static_cast<int>(properties.size()) || text.empty())
        return;
    const PropertyField& field = properties[option.second];

    const std::optional<PropertyTool::Value> value = ParseValue(field, text, sim);
    if (!value)
        return;
    // A number can parse well and still name no element: 300 is read as an integer but refused
    // here, since it lies above 255.
    if (field.name == TypeFieldName && !IsAvailableElement(sim, value->integer)) {
        ShowError("Invalid Particle Type");
        return;
    }
    // The three members belong together: the offset says where to write, and the kind says which
    // member of the value to use. Without a tool only the preferences are updated.
    if (tool) {
        tool->propertyValue = *value;
        tool->propertyOffset = static_cast<int>(field.offset);
        tool->propertyKind = field.kind;
    }
    // Reached by accepted input only. The text is kept as typed, so "0x1F" comes back in that form
    // and not as 31.
    preferences->Store(option.second, text);
}

void PropertyWindow::HandlePaint()
{
    PaintDialogueFrame(*this);
}

// Shared by both ways of closing without OK; neither the tool nor the preferences change.
void PropertyWindow::Close()
{
    ui::WindowManager::Instance().PopWindow();
    CloseSelf();
}

void PropertyWindow::RequestExit(CloseReason)
{
    Close();
}

void PropertyWindow::HandleClosing()
{
    Close();
}

void PropertyWindow::HandleKeyDown(int key, int, bool, bool, bool)
{
    if (key != ui::Key::Up && key != ui::Key::Down)
        return;
    const int current = propertyBox->CurrentOption().second;
    if (current < 0)
        return;
    // Option values are consecutive from 0, so a step of one reaches the neighbouring entry: from
    // 3, Up selects 2 and Down selects 4.
    propertyBox->SelectByValue(key == ui::Key::Up ? current - 1 : current + 1);
}

void OpenPropertyWindow(PropertyTool* tool, Simulation* sim)
{
    new PropertyWindow(tool, sim);
}
