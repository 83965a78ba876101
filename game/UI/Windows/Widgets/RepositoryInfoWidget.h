// The repository's panel inside its territory window: how full it is, what its content is worth, and the
// sale of all of it, which goes to the multiply window when a tripled sale can be offered.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Utils/Disposables/CompositeDisposable.h"

#include <memory>

namespace Orvelle::Engine
{
class Image;
class Text;
} // namespace Orvelle::Engine
namespace Orvelle::Model::Data
{
class TerritoryData;
}
namespace Orvelle::UI::Buttons
{
class MeshProButton;
}
namespace Orvelle::UI::Windows
{
class TerritoryWindow;
}

namespace Orvelle::UI::Windows::Widgets
{

class RepositoryInfoWidget : public Engine::Component
{
public:
    struct Layout
    {
        TerritoryWindow* window = nullptr;
        Engine::Text* resourceText = nullptr;
        Engine::Text* resourceCountText = nullptr;
        Engine::Image* progressBar = nullptr; // a horizontal fill
        Buttons::MeshProButton* sellButton = nullptr;
    };
    void SetParts(const Layout& layout) { _layout = layout; }

    // Bound to the sell button.
    void SellResource();

protected:
    void Start() override;
    void OnDestroy() override { _trash.Dispose(); }

private:
    void OnVolume(int volume);

    Layout _layout;
    std::shared_ptr<Model::Data::TerritoryData> _data;
    int _capacity = 0;
    bool _sold = false;
    Utils::Disposables::CompositeDisposable _trash;
};

} // namespace Orvelle::UI::Windows::Widgets
