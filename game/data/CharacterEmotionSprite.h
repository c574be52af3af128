#pragma once
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/characters/AnimationClipName.h"
#include "game/data/ItemID.h"

namespace game {

// A character's mood picture for one animation clip name (Angry, Happy, ...).
struct EmotionSprite {
    AnimationClipName anim = AnimationClipName::Angry;
    eng::SpriteRef sprite;

    template <typename B>
    static void Describe(B& f) {
        f.Field("anim", &EmotionSprite::anim).Field("sprite", &EmotionSprite::sprite);
    }
};

// The mood pictures of one character skin, shown above the enemy's and the player's heads.
struct CharacterEmotionSprite {
    ItemID skin = ItemID::None;
    std::vector<EmotionSprite> emotionSprites;

    template <typename B>
    static void Describe(B& f) {
        f.Field("skin", &CharacterEmotionSprite::skin).Field("emotionSprites", &CharacterEmotionSprite::emotionSprites);
    }
};

}  // namespace game
