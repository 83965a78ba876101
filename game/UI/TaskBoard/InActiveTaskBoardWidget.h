// A read-only card of one task: its picture, text, progress and award, drawn pale with a done mark once the
// task is done. The unrolled task list is made of them, and the finished task slides away as one.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Model/Definitions/Tasks/Task.h"
#include "game/Model/FarmType.h"

#include <array>
#include <string>

namespace Orvelle::Engine
{
class GameObject;
class Image;
class Text;
} // namespace Orvelle::Engine

namespace Orvelle::UI::TaskBoard
{

class InActiveTaskBoardWidget : public Engine::Component
{
public:
    struct Layout
    {
        Engine::Image* mainImage = nullptr;
        Engine::Image* icon = nullptr;
        Engine::Image* iconFrame = nullptr;
        Engine::Text* title = nullptr;
        Engine::Text* progressText = nullptr;
        Engine::Text* awardCount = nullptr;
        Engine::Image* awardIcon = nullptr;
        Engine::GameObject* doneIcon = nullptr;
        std::array<std::string, 4> awardIcons; // the three farms' coins, then the diamond
        std::string doneSprite;                // card picture of a done task
        std::string activeSprite;              // card picture of an open task
        Engine::Color disabledIcon = Engine::Color::White();
        Engine::Color disabledFrame = Engine::Color::White();
        Engine::Color disabledText = Engine::Color::White();
        Engine::Color activeText = Engine::Color::White();
    };

    void SetLayout(const Layout& layout, Model::FarmType farm);
    void SetData(const Model::Definitions::Tasks::Task& task);
    const Model::Definitions::Tasks::Task& Data() const { return _data; }

private:
    Engine::Ref<Engine::Image> _mainImage, _icon, _iconFrame, _awardIcon;
    Engine::Ref<Engine::Text> _title, _progressText, _awardCount;
    Engine::Ref<Engine::GameObject> _doneIcon;
    Layout _layout;
    Model::FarmType _farm = Model::FarmType::Sheep;
    Model::Definitions::Tasks::Task _data;
};

} // namespace Orvelle::UI::TaskBoard
