#pragma once
#include <cstdint>

namespace game {

// Names of the shared effect prefabs of the prefab dictionary. The numbers are authored data and
// never change.
enum class PrefabId : std::int32_t {
    Fireworks = 0,
    SkillHp = 1,
    EffectFreezeEnemy = 2,
    LightningBolt = 3,
    EffectAcid3Skill = 4,
    SkillThunder2Bolt = 5,
    EffectHitCrit = 6,
    EffectIce1Skill = 7,
    UIEffectCoinEarn = 8,
    UIEffectGemEarn = 9,
    TapDamageCrit = 10,
    TapDamageStun = 11,
    UIItemDropEffect = 12,
    ItemDropEffectHalo = 13,
    MainbaseLevelupVfx = 14,
    SmokeExplosionWhite = 15,
    SOTapDamageCrit = 16,
    MG_Hand = 17,
    RedFire = 18,
    MainBaseClearCircle = 19,
    MainBaseClearTarget = 20,
    Bullet_Coin = 21,
    XacTrangIce = 22,
    BigFootTrail = 23,
    TowerDestroyExplosion = 24,
};

}  // namespace game
