/*
 * Builds the scene's modal layer in one call and returns the controller that runs it. The tagged
 * canvas holds a backdrop that starts transparent and inactive; a second canvas, one sorting step
 * higher, holds a clear full-size block image, inactive too. The controller is created near the
 * end because SetLayout needs the backdrop, its transition and the block to exist already.
 */
#include "game/Layouts/UI/ModalLayer.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Layouts/UI/UiKit.h"
#include "game/Layouts/UI/UiStyle.h"
#include "game/UI/Windows/BackButtonComponent.h"
#include "game/UI/Windows/ModalController.h"
#include "game/UI/Windows/TransitionController.h"
#include "game/UI/Windows/WindowUtils.h"

namespace Orvelle::Layouts::UI
{

using namespace Engine;
using ::Orvelle::UI::Windows::BackButtonComponent;
using ::Orvelle::UI::Windows::ModalController;
using ::Orvelle::UI::Windows::TransitionClip;
using ::Orvelle::UI::Windows::TransitionController;
using ::Orvelle::UI::Windows::WindowUtils;

ModalController* ModalLayer::Build(World& world)
{
    // Pairs with EndBuild at the bottom; a new early return between the two would leave the build
    // open.
    world.BeginBuild();
    GameObject* layer = world.CreateObject("ModalUICanvas");
    layer->SetTag(WindowUtils::ModalCanvasTag);
    layer->AddComponent<Canvas>()->SetSortOrder(CanvasSortOrder);

    RectTransform* backdrop = UiKit::Fill(world, "Backdrop", &layer->GetTransform());
    UiKit::Picture(backdrop, "", UiStyle::Backdrop); // it also swallows taps meant for the farm behind
    auto* group = backdrop->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    auto* transition = backdrop->GetGameObject()->AddComponent<TransitionController>();
    // Only the canvas group is a target, so both clips set nothing but duration, easing and alpha.
    transition->SetTargets(group, nullptr);
    TransitionClip show;
    show.duration = UiStyle::BackdropShowSeconds;
    show.alphaFrom = 0;
    show.alphaTo = 1;
    // Clips are keyed by the hash of the name, so a trigger has to hash the same constant to find
    // this one.
    transition->SetClip(TransitionController::StringToHash(TransitionController::ShowName), show);
    TransitionClip hide;
    hide.duration = UiStyle::BackdropHideSeconds;
    hide.ease = Ease::InQuad;
    hide.alphaFrom = 1;
    hide.alphaTo = 0;
    transition->SetClip(TransitionController::StringToHash(TransitionController::HideName), hide);
    backdrop->GetGameObject()->SetActive(false);

    GameObject* blockCanvas = world.CreateObject("BlockCanvas");
    blockCanvas->AddComponent<Canvas>()->SetSortOrder(BlockSortOrder);
    RectTransform* block = UiKit::Fill(world, "Block", &blockCanvas->GetTransform());
    UiKit::Picture(block, "", Color::Clear());
    block->GetGameObject()->SetActive(false);

    auto* controller = layer->AddComponent<ModalController>();
    controller->SetLayout(backdrop->GetGameObject(), transition, block->GetGameObject());
    layer->AddComponent<BackButtonComponent>();
    world.EndBuild();
    return controller;
}

} // namespace Orvelle::Layouts::UI
