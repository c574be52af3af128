#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"

namespace game {

// The general message box: a title, a text, a close button and up to two answers. Fill it in the
// opener's callback; without actions it is a plain notice with only its close button.
//
//   popups.OpenPopup<PopupMessage>(PopupID::PopupMessage, [](PopupMessage& m) {
//       m.SetData("Are you sure?", "Do you want to quit?", [] { Quit(); }, nullptr, "Yes", "No");
//   });
class PopupMessage : public Popup {
public:
    static constexpr float kHeightWithAnswers = 450.f;
    static constexpr float kHeightWithoutAnswers = 400.f;

    // `call` answers yes, `call2` no; a missing action hides its button (and both missing, the row).
    void SetData(const std::string& title, const std::string& message, std::function<void()> call,
                 std::function<void()> call2, const std::string& msgYes, const std::string& msgNo);
    void OnShow() override;

    eng::Ref<eng::RectTransform> BG;
    eng::Ref<eng::Text> txtTitle;
    eng::Ref<eng::Text> txtMessage;
    eng::Ref<eng::Button> btnClose;
    eng::Ref<eng::GameObject> btnLayout;
    eng::Ref<eng::Button> btnYes;
    eng::Ref<eng::Text> txtYes;
    eng::Ref<eng::Button> btnNo;
    eng::Ref<eng::Text> txtNo;
    PopupEvent OnYes;
    PopupEvent OnNo;

private:
    void Answer(PopupEvent& answer);
};

}  // namespace game
