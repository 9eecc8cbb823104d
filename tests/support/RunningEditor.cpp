/*
 * Starts the whole editor against the simulated device on the real clock and drives it by pumping
 * the message loop. The constructor sets the device's data version before plugging it in, so the
 * first identity the editor reads already carries it. It then waits for the live button and a data
 * version request, and pumps another 300 ms.
 */
#include "support/RunningEditor.h"

#include "model/Layout.h"
#include "model/LayoutInterface.h"
#include "support/FullLayoutRecord.h"

namespace testsupport
{
RunningEditor::RunningEditor (std::array<std::uint8_t, 4> dataVersion)
{
    device.withDevice ([dataVersion] (SimulatedRuviTouch& d) { d.identity.dataVersion = dataVersion; });
    device.plug();
    main = std::make_unique<MainComponent>();
    pad = main->getPadLayout();
    EXPECT_TRUE (pumpUntil (
        [this]
        {
            return main->getTopModeBar().getLiveButton().isEnabled() &&
                   device.withDevice ([] (SimulatedRuviTouch& d) { return d.dataVersionRequests > 0; });
        }));
    // The condition never holds, so this always pumps the full 300 ms.
    pumpUntil ([] { return false; }, 300);
}

RunningEditor::~RunningEditor()
{
    // Reset in the body, so the editor is gone while the device, ports and port override it used
    // still exist.
    main.reset();
}

std::uint32_t RunningEditor::realNow()
{
    return juce::Time::getMillisecondCounter();
}

bool RunningEditor::pumpUntil (const std::function<bool()>& done, int maxMs)
{
    const auto giveUp = realNow() + (std::uint32_t) maxMs;
    while (!done())
    {
        // done is checked before the time, so a condition already true returns true even with
        // maxMs 0.
        if (realNow() > giveUp)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    }
    return true;
}

std::vector<std::uint8_t> RunningEditor::packedLayout()
{
    auto record = std::make_unique<Layout> (packed::filled<Layout>());
    LayoutInterface::createDataStruct (pad->getLayoutManager().currentLayout.getValueTree(), *record);
    return bytesOf (*record);
}

std::vector<std::uint8_t> RunningEditor::deviceSlot (std::size_t slot)
{
    return device.withDevice ([slot] (SimulatedRuviTouch& d)
                              { return std::vector<std::uint8_t> (d.slot (slot).begin(), d.slot (slot).end()); });
}
} // namespace testsupport
