// Budget: laying out and building the draw list of 500 widgets.
#include <benchmark/benchmark.h>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

// 100 rows in a vertical list, each a button image with a label and an icon, plus a fill bar and a
// badge: 500 widgets.
void Build(eng::World& world) {
    // The canvas and the list are two objects on top of the 500 widgets, which come from 100 rows
    // of five objects each: row, label, icon, bar and badge.
    auto& canvas = world.CreateGameObject("Canvas");
    canvas.AddComponent<eng::Canvas>();
    auto& list = world.CreateGameObject("List", nullptr, &canvas.transform());
    auto& listRect = list.AddComponent<eng::RectTransform>();
    listRect.Stretch();
    list.AddComponent<eng::VerticalLayoutGroup>().spacing = {0, 4};
    for (int i = 0; i < 100; ++i) {
        auto& row = world.CreateGameObject("Row", nullptr, &list.transform());
        row.AddComponent<eng::RectTransform>().sizeDelta = {700, 60};
        row.AddComponent<eng::Image>().color = {0.2f, 0.3f, 0.8f, 1};
        row.AddComponent<eng::Button>();
        auto& label = world.CreateGameObject("Label", nullptr, &row.transform());
        label.AddComponent<eng::RectTransform>().sizeDelta = {400, 50};
        // The number gives each row its own string, so no two labels share the same text.
        label.AddComponent<eng::Text>().text = "<b>Prank</b> number " + std::to_string(i);
        auto& icon = world.CreateGameObject("Icon", nullptr, &row.transform());
        icon.AddComponent<eng::RectTransform>().sizeDelta = {50, 50};
        icon.AddComponent<eng::Image>();
        auto& bar = world.CreateGameObject("Bar", nullptr, &row.transform());
        bar.AddComponent<eng::RectTransform>().sizeDelta = {100, 20};
        auto& fill = bar.AddComponent<eng::Image>();
        fill.type = eng::Image::Type::Filled;
        fill.fillMethod = eng::Image::FillMethod::Radial360;
        // With a radial fill over 360 degrees, 0.6 shows 216 degrees of the image, so the bar is a
        // partial shape rather than a plain rectangle.
        fill.fillAmount = 0.6f;
        auto& badge = world.CreateGameObject("Badge", nullptr, &row.transform());
        badge.AddComponent<eng::RectTransform>().sizeDelta = {30, 30};
        badge.AddComponent<eng::Image>().color = {1, 0, 0, 1};
    }
}

void BM_UiLayoutAndDrawList(benchmark::State& state) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    eng::App app(eng::App::Options{});
    Build(app.world());
    // One full frame runs first, so work done only on the first tick after creating the widgets is
    // not timed.
    app.Tick(1.f / 60.f);
    eng::UiSystem::BuildFrame();  // fonts baked outside the measurement
    // BuildFrame is called directly, which leaves the game tick out. Nothing changes a widget
    // between iterations, so the figure describes an unchanged screen, not one whose texts or
    // sizes are being edited.
    for (auto _ : state) {
        eng::UiSystem::BuildFrame();
        benchmark::DoNotOptimize(eng::UiSystem::DrawList().vertices.data());
    }
    // Read after the loop, this is the size of the last list built, a check that the widgets
    // really produced geometry.
    state.counters["vertices"] = static_cast<double>(eng::UiSystem::DrawList().vertices.size());
}
BENCHMARK(BM_UiLayoutAndDrawList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
