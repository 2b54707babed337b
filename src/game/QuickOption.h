#pragma once

#include <memory>
#include <string>
#include <vector>

class GameModel;
class QuickOption;

// Told whenever an option's state may have changed.
class QuickOptionListener
{
public:
    virtual ~QuickOptionListener() = default;
    virtual void OptionChanged(QuickOption*) {}
};

// What the console option needs of the game screen.
class ConsoleOpener
{
public:
    virtual ~ConsoleOpener() = default;
    virtual void OpenConsole() = 0;
};

// One of the one-letter toggles above the menu column. It keeps no state: it reads it back from the model, the
// simulation or the renderer, so changes made by keys, saves or the options screen show at the next refresh.
class QuickOption
{
public:
    static constexpr int Toggle = 0;

    GameModel* model;
    int kind = Toggle;
    std::string icon;
    std::string description; // the tool tip; "\bg" turns the key hint grey

    QuickOption(GameModel* model, std::string icon, std::string description)
        : model(model), icon(std::move(icon)), description(std::move(description))
    {}
    virtual ~QuickOption() = default;
    QuickOption(const QuickOption&) = delete;
    QuickOption& operator=(const QuickOption&) = delete;

    virtual void Trigger() {}
    virtual bool IsOn() const { return true; }
    virtual int ChoiceIndex() const { return 0; }
    virtual int ChoiceCount() const { return 0; }

    void AddListener(std::unique_ptr<QuickOptionListener> listener) { listeners.push_back(std::move(listener)); }
    void NotifyListeners();

private:
    std::vector<std::unique_ptr<QuickOptionListener>> listeners;
};

class SandEffectOption : public QuickOption
{
public:
    explicit SandEffectOption(GameModel* model) : QuickOption(model, "P", "Sand effect") {}
    void Trigger() override;
    bool IsOn() const override;
};

class DrawGravOption : public QuickOption
{
public:
    explicit DrawGravOption(GameModel* model) : QuickOption(model, "G", "Draw gravity field \bg(ctrl+g)") {}
    void Trigger() override;
    bool IsOn() const override;
};

class DecorationsOption : public QuickOption
{
public:
    explicit DecorationsOption(GameModel* model) : QuickOption(model, "D", "Draw decorations \bg(ctrl+b)") {}
    void Trigger() override;
    bool IsOn() const override;
};

class NGravityOption : public QuickOption
{
public:
    explicit NGravityOption(GameModel* model) : QuickOption(model, "N", "Newtonian Gravity \bg(n)") {}
    void Trigger() override;
    bool IsOn() const override;
};

class AHeatOption : public QuickOption
{
public:
    explicit AHeatOption(GameModel* model) : QuickOption(model, "A", "Ambient heat \bg(u)") {}
    void Trigger() override;
    bool IsOn() const override;
};

class ConsoleShowOption : public QuickOption
{
public:
    ConsoleOpener* controller;

    ConsoleShowOption(GameModel* model, ConsoleOpener* controller)
        : QuickOption(model, "C", "Show Console \bg(~)"), controller(controller)
    {}
    void Trigger() override;
    bool IsOn() const override { return false; }
};
