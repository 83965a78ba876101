// Finishing a countdown now: a forest being cleared or land being built. It follows the countdown live,
// prices the rest at 2 diamonds a minute, offers five minutes off for an advertisement, and closes itself
// when the countdown ends, by skipping or by running out.
#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Windows/Field/FieldWindow.h"
#include "game/Utils/Disposables/CompositeDisposable.h"

namespace Orvelle::Engine
{
class Text;
}
namespace Orvelle::UI::Buttons
{
class MeshProButton;
}

namespace Orvelle::UI::Windows
{

class ConfirmBuyCooldownWindow : public FieldWindow
{
public:
    struct Layout
    {
        Engine::Text* text = nullptr;
        Engine::Text* timer = nullptr;
        Buttons::MeshProButton* button = nullptr;     // skip for diamonds
        Buttons::MeshProButton* skipButton = nullptr; // five minutes for an advertisement
    };
    void SetParts(const Layout& layout) { _layout = layout; }
    void SetColumn(Column column) { _column = column; }

    void SkipCooldown();
    void SkipMinutes();
    int Price() const { return _price; }

    // Completes a cell whose countdown is out: its countdown display runs the completion step (once).
    static void CompleteNow(Engine::World& world, const std::shared_ptr<Model::Data::TerritoryData>& cell);

protected:
    void Initialize() override;
    void OnDestroy() override { _trash.Dispose(); }

private:
    void OnCooldown(int value);

    Layout _layout;
    Column _column;
    std::shared_ptr<Model::Data::TerritoryData> _data;
    int _price = 0;
    Utils::Disposables::CompositeDisposable _trash;
};

} // namespace Orvelle::UI::Windows
