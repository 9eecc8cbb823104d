// Cost of rebuilding the keys of a keyboard that covers the whole 42 x 24 surface: what the canvas does on every
// 50 ms tick while a panel edits the keyboard, and at once on every Geometry write.
#include "editor/ElementDefaults.h"
#include "editor/KeyboardElement.h"
#include "editor/PadLayout.h"
#include "model/KeyboardAttributesInterface.h"
#include "widgets/SideInfoPanel.h"

#include <benchmark/benchmark.h>

namespace
{
/** everyKeyChanges: the root note alternates before each rebuild, so every key gets a new note and a new tree;
    otherwise nothing changed since the last rebuild (the ticks that follow an edit). */
void rebuildFullKeyboard (benchmark::State& state, ElementType type, int keyWidth, int keyHeight, bool everyKeyChanges)
{
    juce::ScopedJuceInitialiser_GUI gui;
    SideInfoPanel side;
    PadLayout pad (side);
    pad.setSize (840, 480);

    auto tree = ElementDefaults::createElementTree (type, {0, 0, 42, 24});
    auto attributes = tree.getChildWithName (KeyboardAttributesInterface::getTreeIdentifier());
    KeyboardAttributesInterface::propKeyWidth.setValueIntToTree (attributes, keyWidth, nullptr, false);
    KeyboardAttributesInterface::propKeyHeight.setValueIntToTree (attributes, keyHeight, nullptr, false);
    if (!pad.addElementToLayout (tree))
    {
        state.SkipWithError ("the keyboard was not added");
        return;
    }
    auto* keyboard = dynamic_cast<KeyboardElement*> (pad.getElements().getLast());

    auto note = tree.getChildWithName ("KeyAttributes").getChildWithName ("Note");
    int root = 0;
    for (auto _ : state)
    {
        if (everyKeyChanges)
        {
            state.PauseTiming();
            root = 1 - root;
            note.setPropertyExcludingListener (keyboard, "root", root, nullptr);
            state.ResumeTiming();
        }
        keyboard->populateKey();
    }

    state.counters["keys"] = keyboard->getInnerElements().size();
}
} // namespace

BENCHMARK_CAPTURE (rebuildFullKeyboard, keyGridOf1x1Keys, ElementType::IsoKeyboard, 1, 1, true)
    ->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (rebuildFullKeyboard, keyGridOf4x4Keys, ElementType::IsoKeyboard, 4, 4, true)
    ->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (rebuildFullKeyboard, drumPadOf4x4Keys, ElementType::DrumpadKeyboard, 4, 4, true)
    ->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (rebuildFullKeyboard, pianoOf3WideKeys, ElementType::ChromaKeyboard, 3, 24, true)
    ->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (rebuildFullKeyboard, keyGridOf1x1KeysUnchanged, ElementType::IsoKeyboard, 1, 1, false)
    ->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (rebuildFullKeyboard, keyGridOf4x4KeysUnchanged, ElementType::IsoKeyboard, 4, 4, false)
    ->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();
