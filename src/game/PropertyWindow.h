#pragma once

#include "particles/PropertyField.h"
#include "ui/Window.h"

#include <memory>
#include <string>
#include <vector>

class PropertyTool;
class Simulation;

namespace ui {
class DropDown;
class Textbox;
} // namespace ui

// Where the property window keeps the last field and text between uses: the preferences document in the game.
class PropertyPreferences
{
public:
    virtual ~PropertyPreferences() = default;
    virtual int ReadFieldIndex() const = 0;
    virtual std::string ReadValueText() const = 0;
    virtual void Store(int fieldIndex, const std::string& valueText) = 0;
};

// The preferences "Prop.Type" and "Prop.Value" of the client.
class ClientPropertyPreferences final : public PropertyPreferences
{
public:
    int ReadFieldIndex() const override;
    std::string ReadValueText() const override;
    void Store(int fieldIndex, const std::string& valueText) override;
};

// Chooses the particle field the property tool writes and the value, parsed by the field's kind. It shows itself
// when built and deletes itself once closed.
class PropertyWindow : public ui::Window
{
public:
    class OkayAction;

    // Without preferences of its own, the window uses the client's.
    PropertyWindow(PropertyTool* tool, Simulation* sim, PropertyPreferences* preferences = nullptr);
    ~PropertyWindow() override;

    void HandlePaint() override;
    void RequestExit(CloseReason reason) override;
    // The desktop's close request closes the window as Escape does.
    void HandleClosing() override;
    void HandleKeyDown(int key, int character, bool shift, bool ctrl, bool alt) override;

    // Parses the text by the chosen field's kind and hands field and value to the tool; a refusal shows why.
    void SetProperty();

    ui::DropDown* PropertyBox() const { return propertyBox; }
    ui::Textbox* ValueField() const { return valueField; }

private:
    void Close();

    ui::DropDown* propertyBox;
    ui::Textbox* valueField;
    PropertyTool* tool;
    Simulation* sim;
    std::vector<PropertyField> properties;
    std::unique_ptr<PropertyPreferences> ownPreferences; // the client's, when the opener gave none
    PropertyPreferences* preferences;
};

// Opens the property window on the tool, as the game does when the property tool is chosen.
void OpenPropertyWindow(PropertyTool* tool, Simulation* sim);
