/*
 * Draws one task on a board row, in either its active or its done look. SetLayout comes first,
 * because SetData takes its colours and pictures from the stored layout; each element is optional
 * and skipped when missing.
 */
#include "game/UI/TaskBoard/InActiveTaskBoardWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/TaskBoard/TaskBoardTexts.h"

namespace Orvelle::UI::TaskBoard
{

void InActiveTaskBoardWidget::SetLayout(const Layout& layout, Model::FarmType farm)
{
    _layout = layout;
    _farm = farm;
    _mainImage = layout.mainImage;
    _icon = layout.icon;
    _iconFrame = layout.iconFrame;
    _awardIcon = layout.awardIcon;
    _title = layout.title;
    _progressText = layout.progressText;
    _awardCount = layout.awardCount;
    _doneIcon = layout.doneIcon;
}

void InActiveTaskBoardWidget::SetData(const Model::Definitions::Tasks::Task& task)
{
    _data = task;
    // This one flag picks every colour and picture below, and both outcomes are always written, so
    // a row that showed a done task looks active again when given an unfinished one.
    const bool done = task.Done;
    if (_title)
    {
        _title->SetText(TaskBoardTexts::Title(task));
        _title->SetColor(done ? _layout.disabledText : _layout.activeText);
    }
    if (_progressText)
    {
        _progressText->SetText(TaskBoardTexts::Progress(task, false));
        _progressText->SetColor(done ? _layout.disabledText : _layout.activeText);
    }
    if (_awardCount)
        _awardCount->SetText(TaskBoardTexts::Award(task));
    // AwardIcon's result is used directly as an index, so awardIcons needs a picture for each
    // value it can return for this farm.
    if (_awardIcon)
        _awardIcon->SetSprite(
            _layout.awardIcons[static_cast<size_t>(TaskBoardTexts::AwardIcon(task, _farm))]);
    if (_icon)
    {
        _icon->SetSprite(task.Icon);
        // White removes the tint of an earlier done task.
        _icon->SetColor(done ? _layout.disabledIcon : Engine::Color::White());
    }
    if (_iconFrame)
        _iconFrame->SetColor(done ? _layout.disabledFrame : Engine::Color::White());
    if (_mainImage)
        _mainImage->SetSprite(done ? _layout.doneSprite : _layout.activeSprite);
    if (_doneIcon)
        _doneIcon->SetActive(done);
}

} // namespace Orvelle::UI::TaskBoard
