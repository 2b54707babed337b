/*
 * Carries out the one-letter toggles by changing the live model, simulation or renderer, with IsOn
 * reading the same state that Trigger flips. Some go through a model method, while others write
 * the field or switch the gravity worker directly and set an info tip. No Trigger here calls
 * NotifyListeners itself.
 */
#include "game/QuickOption.h"

#include "game/GameModel.h"
#include "particles/NewtonianGravity.h"
#include "particles/Simulation.h"
#include "rendering/Renderer.h"

void QuickOption::NotifyListeners()
{
    // A listener must not add another listener from inside OptionChanged, since growing the vector
    // would invalidate this loop.
    for (const auto& listener : listeners)
        listener->OptionChanged(this);
}

void SandEffectOption::Trigger()
{
    int& prettyPowder = model->Sim()->prettyPowder;
    // Any non-zero value counts as on, as in IsOn, so 2 becomes 0 and not 3.
    prettyPowder = prettyPowder == 0 ? 1 : 0;
}

bool SandEffectOption::IsOn() const
{
    return model->Sim()->prettyPowder != 0;
}

void DrawGravOption::Trigger()
{
    Renderer& renderer = *model->SceneRenderer();
    const bool wasOn = renderer.showGravityField;
    renderer.showGravityField = !wasOn;
    model->SetInfoTipText(wasOn ? "Gravity Grid: Off" : "Gravity Grid: On");
}

bool DrawGravOption::IsOn() const
{
    return model->SceneRenderer()->showGravityField;
}

void DecorationsOption::Trigger()
{
    model->ShowDecorations(!model->DecorationsShown());
}

bool DecorationsOption::IsOn() const
{
    return model->DecorationsShown();
}

void NGravityOption::Trigger()
{
    NewtonianGravity& gravity = *model->Sim()->newtonianGravity;
    if (gravity.gravityEnable) {
        gravity.StopWorker();
        model->SetInfoTipText("Newtonian Gravity: Off");
    } else {
        gravity.StartWorker();
        model->SetInfoTipText("Newtonian Gravity: On");
    }
}

bool NGravityOption::IsOn() const
{
    return model->Sim()->newtonianGravity->gravityEnable;
}

void AHeatOption::Trigger()
{
    model->EnableAmbientHeat(!model->AmbientHeatOn());
}

bool AHeatOption::IsOn() const
{
    return model->AmbientHeatOn();
}

void ConsoleShowOption::Trigger()
{
    // Without a controller the click does nothing.
    if (controller)
        controller->OpenConsole();
}
