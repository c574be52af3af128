/*
 * Fills the message box and routes its answers. SetData runs in the opener's callback, before the
 * box shows, and stores the two actions in OnYes and OnNo; OnShow then wires the buttons to
 * Answer, which raises the stored event.
 */
#include "game/ui/PopupMessage.h"

namespace game {
namespace {

void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.Get()) t->text = value;
}

template <typename T>
void Show(const eng::Ref<T>& part, bool shown) {
    if (T* p = part.Get()) p->gameObject().SetActive(shown);
}

void Show(const eng::Ref<eng::GameObject>& part, bool shown) {
    if (eng::GameObject* p = part.Get()) p->SetActive(shown);
}

// Drops the action left from the last use, since the box is kept and reused; an empty call leaves
// the event without listeners.
void Replace(PopupEvent& event, std::function<void()> call) {
    event.RemoveAllListeners();
    if (call) event.AddListener(std::move(call));
}

}  // namespace

void PopupMessage::SetData(const std::string& title, const std::string& message, std::function<void()> call,
                           std::function<void()> call2, const std::string& msgYes, const std::string& msgNo) {
    Show(btnClose, true);
    SetText(txtTitle, title);
    SetText(txtMessage, message);
    const bool answered = call || call2;
    Show(btnLayout, answered);
    SetText(txtYes, msgYes);
    SetText(txtNo, msgNo);
    // One action is enough for the tall box (450); with neither it shrinks to 400.
    if (eng::RectTransform* bg = BG.Get()) bg->sizeDelta.y = answered ? kHeightWithAnswers : kHeightWithoutAnswers;
    Show(btnYes, static_cast<bool>(call));
    Show(btnNo, static_cast<bool>(call2));
    Replace(OnYes, std::move(call));
    Replace(OnNo, std::move(call2));
}

void PopupMessage::OnShow() {
    Popup::OnShow();
    Bind(btnClose, [this] {
        PlaySound("BtnClose");
        Close();
    });
    Bind(btnYes, [this] { Answer(OnYes); });
    Bind(btnNo, [this] { Answer(OnNo); });
}

void PopupMessage::Answer(PopupEvent& answer) {
    PlaySound("BtnClick");
    Close();
    answer.Invoke();
}

}  // namespace game
