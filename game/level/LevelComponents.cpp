/*
 * Tells the registry which fields content may set on the interactive level components, and under
 * which keys. Types derived from Item first run the shared Item::DescribeItem and then add their
 * own fields. The strings are the authored keys, so a member can be renamed freely here while a
 * changed string no longer matches existing content.
 */
#include "game/level/LevelComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/level/CoverObject.h"
#include "game/level/Door.h"
#include "game/level/Item.h"
#include "game/level/PrankObjective.h"
#include "game/level/PrankToolBundle.h"

namespace game {

void RegisterLevelComponents(eng::ComponentRegistry& registry) {
    registry.Register<Item>("Item", [](auto& f) { Item::DescribeItem(f, true); });
    registry.Register<PrankObjective>("PrankObjective", [](auto& f) {
        // False leaves out the plain itemID field, because the same key is bound to authoredID
        // below, whose codec refuses ids outside the target table.
        Item::DescribeItem(f, false);
        f.Field("itemID", &PrankObjective::authoredID)
            .Field("anim_AnimatedTriggerCamera", &PrankObjective::anim_AnimatedTriggerCamera)
            .Field("tr_AnimatedTriggerCamera", &PrankObjective::tr_AnimatedTriggerCamera)
            .Field("customShaderValue", &PrankObjective::customShaderValue)
            .Field("cameraShaderOffset", &PrankObjective::cameraShaderOffset)
            .Field("afterTriggerTasks", &PrankObjective::afterTriggerTasks)
            .Field("afterSetupTasks", &PrankObjective::afterSetupTasks)
            .Field("toolsRequired", &PrankObjective::toolsRequired)
            .Field("PrankPoint", &PrankObjective::PrankPoint)
            .Field("triggerCollider", &PrankObjective::triggerCollider)
            .Field("TriggerType", &PrankObjective::TriggerType)
            .Field("AnimSetupStyle", &PrankObjective::AnimSetupStyle)
            .Field("IsCloseEyesWhenTrigger", &PrankObjective::IsCloseEyesWhenTrigger)
            .Field("IsCloseEyesWhenUsing", &PrankObjective::IsCloseEyesWhenUsing);
    });
    registry.Register<PrankToolBundle>("PrankToolBundle", [](auto& f) {
        Item::DescribeItem(f, true);
        f.Field("model", &PrankToolBundle::model)
            .Field("Tools", &PrankToolBundle::Tools)
            .Field("AnimPickStyle", &PrankToolBundle::AnimPickStyle)
            .Field("ClipPickTool", &PrankToolBundle::ClipPickTool)
            .Field("ren", &PrankToolBundle::ren);
    });
    // Adds no fields of its own: the marker colour, its material and the hidden player are
    // run-time state.
    registry.Register<CoverObject>("CoverObject", [](auto& f) { Item::DescribeItem(f, true); });
    // A door is not an Item, so it describes just its two references; isCatched starts false and
    // is not authored.
    registry.Register<Door>("Door", [](auto& f) { f.Field("doorTf", &Door::doorTf).Field("joint", &Door::joint); });
}

}  // namespace game
