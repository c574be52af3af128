/*
 * Lists every clip to be made, renders each to WAV data and describes the results as JSON.
 * RenderAll walks the recipes in table order and calls Render once per variant; Render derives the
 * file name, seeds a generator from it, runs the recipe's function and encodes the buffer. ToJson
 * takes that list and relies on its order, because it groups neighbouring clips of the same name
 * into one entry. Nothing is written to disk here.
 */
#include "tools/synth/ClipCatalog.h"

#include <cctype>
#include <charconv>

#include "tools/synth/ActionSounds.h"
#include "tools/synth/CreatureSounds.h"
#include "tools/synth/MusicTracks.h"
#include "tools/synth/PropSounds.h"
#include "tools/synth/UiSounds.h"
#include "tools/synth/VoiceSounds.h"
#include "tools/synth/WavFile.h"

namespace synth {

namespace {

using enum ClipSection;

// Each row holds section, name, number of variants, render function and a usage note. Sounds and
// clips both get file names without a prefix, so their names must stay distinct even after
// FileStem has lowered and split them. A music row needs exactly one variant, since its JSON entry
// carries a single length.
std::vector<ClipRecipe> BuildRecipes() {
    return {
        {Music, "main_menu", 1, music::MainMenu, ""},
        {Music, "GameMain", 1, music::LevelMain, ""},
        {Music, "GameBegin", 1, music::LevelBegin, ""},
        {Music, "GameAngryMusic", 1, music::Angry, ""},
        {Music, "OperaKingStage1", 1, music::SurvivalStage1, ""},
        {Music, "OperaKingStage2", 1, music::SurvivalStage2, ""},
        {Music, "OperaKingStage3", 1, music::SurvivalStage3, ""},

        {Sound, "BtnClick", 1, ui::ButtonClick, ""},
        {Sound, "BtnClose", 1, ui::ButtonClose, ""},
        {Sound, "Button_Click", 1, ui::StarClick, ""},
        {Sound, "OpenPopup", 1, ui::OpenPopup, ""},
        {Sound, "UnlockSkin", 1, ui::UnlockSkin, ""},
        {Sound, "GameWin", 1, ui::GameWin, ""},
        {Sound, "GameLose", 1, ui::GameLose, ""},
        {Sound, "CatchPlayer", 1, action::CatchSting, ""},
        {Sound, "PlayerKeuBiBat", 2, voice::CaughtCry, ""},
        {Sound, "PlayerYes", 2, voice::Yes, ""},
        {Sound, "ToaXeLua", 1, action::SteamRage, ""},
        {Sound, "SetupTrap", 2, action::SetupTrap, ""},

        {Clip, "footstep", 4, action::Footstep, "Run: looping steps of the player and the enemy"},
        {Clip, "paw_step", 2, action::PawStep, "Run: looping steps of the dog and the pets"},
        {Clip, "punch", 3, action::Punch, "Punish, Beaten, DanhHoi: blows"},
        {Clip, "hammer_fix", 1, action::HammerFix, "Fix, Fixing: repairing a prank target"},
        {Clip, "tool_pick", 1, action::ToolPick, "Pick: taking tools from a bundle"},
        {Clip, "hide_rustle", 1, action::HideRustle, "HideStart, HideEnd: slipping into a bush or wardrobe"},
        {Clip, "laugh", 2, voice::Laugh, "Happy, Win: the player laughing at a sprung prank"},
        {Clip, "angry_shout", 2, voice::AngryShout, "Angry: the enemy's shout"},
        {Clip, "surprise_yelp", 1, voice::SurpriseYelp, "DinhTrap, DinhTrapSee, Trigger: the enemy caught by a trap"},
        {Clip, "cry_sob", 1, voice::CrySob, "CryRun, Fear: sobbing"},
        {Clip, "snore", 1, voice::Snore, "Sleep"},
        {Clip, "dog_bark", 2, creature::DogBark, "Sua: the guard dog's bark"},
        {Clip, "dog_growl", 1, creature::DogGrowl, "DogCanPlayer: the dog blocking the player"},
        {Clip, "dog_whimper", 1, creature::DogWhimper, "BeatenByCat, BeatenByParrot, BeatenByMonkey on the dog"},
        {Clip, "cat_meow", 1, creature::CatMeow, "the cat pet"},
        {Clip, "cat_hiss", 1, creature::CatHiss, "BeatenByCat: the cat attacking"},
        {Clip, "parrot_squawk", 1, creature::ParrotSquawk, "BeatenByParrot: the parrot attacking"},
        {Clip, "monkey_chatter", 1, creature::MonkeyChatter, "BeatenByMonkey: the monkey attacking"},
        {Clip, "glue_squelch", 1, prop::GlueSquelch, "Setup, DinhTrap of the glued chair"},
        {Clip, "door_creak", 1, prop::DoorCreak, "a door swinging open"},
        {Clip, "door_close", 1, prop::DoorClose, "a door falling shut"},
        {Clip, "camera_alarm", 1, prop::CameraAlarm, "a security camera spotting the player"},
        {Clip, "camera_disable", 1, prop::CameraDisable, "a security camera switched off"},
        {Clip, "camera_shutter", 1, prop::CameraShutter, "TriggerCamera: the trap camera's photo"},
        {Clip, "water_splash", 1, prop::WaterSplash, "water traps: bucket, toilet"},
        {Clip, "toilet_flush", 1, prop::ToiletFlush, "Use of the toilet"},
        {Clip, "cake_splat", 1, prop::CakeSplat, "the filled cake going off"},
        {Clip, "electric_zap", 1, prop::ElectricZap, "electric traps"},
        {Clip, "trap_spring", 1, prop::TrapSpring, "spring traps and jack-in-the-boxes"},
        {Clip, "whoopee_cushion", 1, prop::WhoopeeCushion, "the whoopee cushion on a seat"},
    };
}

std::string_view SectionKey(ClipSection section) {
    switch (section) {
        case Music:
            return "music";
        case Sound:
            return "sounds";
        case Clip:
            return "clips";
    }
    // Reached only for a value that matches none of the cases, so the function still returns a
    // usable key.
    return "clips";
}

// Escapes only the quote and the backslash, so the text passed in must hold no control characters.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    out += '"';
}

std::string FixedSeconds(double seconds) {
    char buffer[32];
    // Writes three decimals with a point whatever the locale, as JSON requires. The buffer gets no
    // terminating zero, so the string is built from the end pointer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed, 3);
    return std::string(buffer, result.ptr);
}

// One name's entry: its files, and for music the length of the (single) track.
void AppendEntry(std::string& out, const std::vector<RenderedClip>& clips, std::size_t first, std::size_t last) {
    // The range from first up to but not including last must hold at least one clip; name, length
    // and usage note are taken from its first one.
    const RenderedClip& head = clips[first];
    out += "    ";
    AppendQuoted(out, head.name);
    out += ": {\"files\": [";
    for (std::size_t i = first; i < last; ++i) {
        out += i == first ? "" : ", ";
        AppendQuoted(out, clips[i].fileName);
    }
    out += "]";
    if (head.section == Music) {
        out += ", \"length\": ";
        out += FixedSeconds(head.seconds);
    }
    // The table leaves this note blank for music and interface sounds, and then the key is left
    // out entirely.
    if (!head.use.empty()) {
        out += ", \"use\": ";
        AppendQuoted(out, head.use);
    }
    out += "}";
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid and later
// calls cost nothing.
const std::vector<ClipRecipe>& ClipCatalog::Recipes() {
    static const std::vector<ClipRecipe> recipes = BuildRecipes();
    return recipes;
}

// Turns a name into lower-case words joined by underscores: "GameAngryMusic" becomes
// "game_angry_music". A digit does not start a word, so "OperaKingStage1" becomes
// "opera_king_stage1", and a run of capitals stays together.
std::string ClipCatalog::FileStem(std::string_view name) {
    std::string stem;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The character functions need a value in unsigned char range; a negative char would be
        // undefined behaviour.
        const auto c = static_cast<unsigned char>(name[i]);
        const bool wordStart = i > 0 && std::isupper(c) &&
                               (std::islower(static_cast<unsigned char>(name[i - 1])) ||
                                std::isdigit(static_cast<unsigned char>(name[i - 1])));
        // Checking the last character prevents double underscores: in "Button_Click" the
        // underscore is already there when the capital arrives, giving "button_click".
        if (wordStart && !stem.empty() && stem.back() != '_') {
            stem += '_';
        }
        if (std::isalnum(c)) {
            stem += static_cast<char>(std::tolower(c));
        } else if (!stem.empty() && stem.back() != '_') {
            stem += '_';
        }
    }
    return stem;
}

std::string ClipCatalog::FileName(const ClipRecipe& recipe, int variant) {
    std::string name = recipe.section == Music ? "music_" : "";
    name += FileStem(recipe.name);
    // Numbers appear only when there are several variants, and count from 1: "footstep" gives
    // footstep_1.wav to footstep_4.wav, "snore" just snore.wav.
    if (recipe.variants > 1) {
        name += '_';
        name += std::to_string(variant + 1);
    }
    name += ".wav";
    return name;
}

RenderedClip ClipCatalog::Render(const ClipRecipe& recipe, int variant) {
    const std::string fileName = FileName(recipe, variant);
    // Seeding from the file name makes a clip independent of which others are rendered and in what
    // order. It also means that renaming a clip, or going from one variant to two, changes the
    // seed and so may change the sound.
    SynthRandom rng = SynthRandom::FromName(fileName);
    const AudioBuffer buffer = recipe.render(rng, variant);
    return {recipe.section, recipe.name, fileName, WavFile::Encode(buffer.SampleRate(), buffer.ToPcm16()),
            buffer.Seconds(), recipe.use};
}

std::vector<RenderedClip> ClipCatalog::RenderAll() {
    std::vector<RenderedClip> clips;
    for (const ClipRecipe& recipe : Recipes()) {
        for (int variant = 0; variant < recipe.variants; ++variant) {
            // Keeps all variants of a recipe next to each other, which ToJson depends on.
            clips.push_back(Render(recipe, variant));
        }
    }
    return clips;
}

// Goes through the whole list once per section, so the output is grouped by section whatever order
// the sections have in the list. The sample rate is written once for all clips, so every recipe
// has to render at kSampleRate.
std::string ClipCatalog::ToJson(const std::vector<RenderedClip>& clips) {
    std::string out = "{\n  \"sampleRate\": ";
    out += std::to_string(kSampleRate);
    for (const ClipSection section : {Music, Sound, Clip}) {
        out += ",\n  ";
        AppendQuoted(out, SectionKey(section));
        out += ": {";
        bool firstEntry = true;
        // Variants of a name are adjacent, so each run of equal names is one entry.
        for (std::size_t first = 0; first < clips.size();) {
            std::size_t last = first + 1;
            // Compares the section as well as the name, so equal names in two neighbouring
            // sections still form separate entries.
            while (last < clips.size() && clips[last].name == clips[first].name &&
                   clips[last].section == clips[first].section) {
                ++last;
            }
            if (clips[first].section == section) {
                // The comma goes before each entry except the first, which avoids a trailing comma
                // that JSON forbids.
                out += firstEntry ? "\n" : ",\n";
                AppendEntry(out, clips, first, last);
                firstEntry = false;
            }
            first = last;
        }
        // A section without clips closes on the same line as an empty object.
        out += firstEntry ? "}" : "\n  }";
    }
    return out + "\n}\n";
}

}  // namespace synth
