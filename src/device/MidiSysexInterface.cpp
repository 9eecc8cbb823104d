/*
 * Keeps the program's link to the device. A 200 ms timer finds the device's ports by name, opens
 * them, and sends a status request on each tick until setStatusKnown marks the status known. When
 * the ports vanish or change identifiers, it tells listeners and closes them. Incoming MIDI is
 * copied into a locked queue on the input thread, then drained on the message thread, where each
 * System Exclusive message goes to the parser. Every outgoing byte, the transfer manager's
 * included, passes through sendToOutputs.
 */
#include "device/MidiSysexInterface.h"

#include "device/MidiParse.h"
#include "device/RuviProtocol.h"
#include "device/RuviTouchOwner.h"

namespace
{
template<std::size_t N>
juce::MidiMessage toMessage (const std::array<std::uint8_t, N>& bytes)
{
    return juce::MidiMessage (bytes.data(), (int) N, 0.0);
}

// Both identifier and name must match, so a port that kept its name but got a new identifier
// counts as gone.
bool isListed (const juce::Array<juce::MidiDeviceInfo>& devices, const juce::MidiDeviceInfo& port)
{
    for (const auto& device : devices)
        if (device.identifier == port.identifier && device.name == port.name)
            return true;
    return false;
}

// The pointer is into the caller's array, so it is valid only while that array lives; the poll
// copies the info before its lists go out of scope.
const juce::MidiDeviceInfo* firstRuviTouch (const juce::Array<juce::MidiDeviceInfo>& devices)
{
    for (const auto& device : devices)
        if (MidiSysexInterface::isRuviTouchPort (device.name))
            return &device;
    return nullptr;
}
} // namespace

// The transfer manager's size check accepts every size, and its sends go through sendBytes and so
// through the listed-port check.
MidiSysexInterface::MidiSysexInterface (juce::MidiInputCallback* updateCallback,
                                        juce::Component* ownerComponent,
                                        FileReceivedCallback onFileReceived,
                                        ClockCallback clock)
    : owner (ownerComponent)
    , storedCallback (updateCallback)
    , transferManager (
          kProgramDeviceId,
          std::move (onFileReceived),
          [] (std::size_t) { return true; },
          [this] (const std::uint8_t* bytes, std::size_t length) { sendBytes (bytes, length); },
          clock ? std::move (clock) : ClockCallback ([] { return juce::Time::getMillisecondCounter(); }))
{
    startTimer (kPollIntervalMs);
}

MidiSysexInterface::~MidiSysexInterface()
{
    // The timer and the pending async update are cancelled before the ports are released, so no
    // tick or parse runs against closed ports.
    stopTimer();
    cancelPendingUpdate();
    if (inputPort != nullptr)
        inputPort->stop();
    inputPort.reset();
    outputPort.reset();
}

bool MidiSysexInterface::isRuviTouchPort (const juce::String& name)
{
    return name.containsIgnoreCase ("Ruvi Touch");
}

//==============================================================================================================
void MidiSysexInterface::timerCallback()
{
    auto& ports = MidiPorts::get();
    const auto inputs = ports.getAvailableInputs();
    const auto outputs = ports.getAvailableOutputs();

    // On the output as it stood before this tick: the first request follows the tick that opened the port.
    if (!statusKnown)
        sendToOutputs (toMessage (RuviProtocol::kStatusRequest));

    const auto* input = firstRuviTouch (inputs);
    const auto* output = firstRuviTouch (outputs);
    if (input == nullptr || output == nullptr)
    {
        // Only a link that had a port open counts as lost, so later ticks with no device do
        // nothing.
        if (inputPort != nullptr || outputPort != nullptr)
            portsLost();
        return;
    }

    // A device that came back under new identifiers within one tick: its old ports are dead, so close them as
    // on an unplug and open the new ones below; otherwise every send would be dropped as unlisted.
    if ((inputPort != nullptr && !isListed (inputs, inputInfo)) ||
        (outputPort != nullptr && !isListed (outputs, outputInfo)))
        portsLost();

    // Each side opens on its own, so a failed open is tried again on the next tick while the other
    // side stays open.
    if (inputPort == nullptr)
    {
        inputPort = ports.openInput (input->identifier, *this);
        if (inputPort != nullptr)
        {
            inputInfo = *input;
            inputPort->start();
        }
        else if (auto* reports = RuviTouchOwner::from (owner))
        {
            // This runs on every tick on which the input fails to open; the output is still opened
            // below.
            reports->setRuviTouchVersion ("T");
        }
    }

    if (outputPort == nullptr)
    {
        outputPort = ports.openOutput (output->identifier);
        if (outputPort != nullptr)
            outputInfo = *output;
    }
}

void MidiSysexInterface::portsLost()
{
    // Sent while the output is still open, but sendToOutputs drops it if the port has left the
    // list.
    sendToOutputs (toMessage (RuviProtocol::kIdentityRequest));
    // Iterates over a copy, so a listener may add or remove listeners during its call.
    for (auto* listener : juce::Array<RuviTouchListener*> (listeners))
        listener->ruviTouchConnected (false);
    closePorts();
}

void MidiSysexInterface::closePorts()
{
    statusKnown = false;
    if (inputPort != nullptr)
        inputPort->stop();
    inputPort.reset();
    outputPort.reset();
    inputInfo = {};
    outputInfo = {};
    // A send suspended by Wait would never end once the device is gone.
    transferManager.AbortSend();
}

void MidiSysexInterface::resetMidiConnections()
{
    closePorts();
}

//==============================================================================================================
bool MidiSysexInterface::sendToOutputs (const juce::MidiMessage& message)
{
    // The output list is read again on every send, so a port unplugged between ticks makes the
    // send return false.
    if (outputPort == nullptr || !isListed (MidiPorts::get().getAvailableOutputs(), outputInfo))
        return false;
    outputPort->sendMessageNow (message);
    return true;
}

void MidiSysexInterface::sendBytes (const std::uint8_t* bytes, std::size_t length)
{
    sendToOutputs (juce::MidiMessage (bytes, (int) length, 0.0));
}

void MidiSysexInterface::fetchRuviVersion()
{
    sendToOutputs (toMessage (RuviProtocol::kIdentityRequest));
    sendToOutputs (toMessage (RuviProtocol::kDataVersionRequest));
}

void MidiSysexInterface::setStatusKnown (bool known, const juce::String& mode)
{
    statusKnown = known;
    modeText = mode;
}

void MidiSysexInterface::addRuviTouchListener (RuviTouchListener* listener)
{
    if (listener != nullptr)
        listeners.addIfNotAlreadyThere (listener);
}

void MidiSysexInterface::removeRuviTouchListener (RuviTouchListener* listener)
{
    listeners.removeFirstMatchingValue (listener);
}

//==============================================================================================================
void MidiSysexInterface::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    {
        // This runs on the MIDI input thread; the lock guards only the queue, and parsing waits
        // for the message thread.
        const juce::ScopedLock lock (queueLock);
        pending.add (message);
    }
    triggerAsyncUpdate();
}

void MidiSysexInterface::handleAsyncUpdate()
{
    // The swap takes the whole queue under the lock and leaves it empty. Parsing then runs
    // unlocked, and messages that arrive meanwhile wait for the next update.
    juce::Array<juce::MidiMessage> taken;
    {
        const juce::ScopedLock lock (queueLock);
        taken.swapWith (pending);
    }

    for (const auto& message : taken)
    {
        if (!message.isSysEx())
            continue;
        const auto* data = message.getRawData();
        // The parser moves data and size past the frame bytes, which is why local copies are
        // passed.
        auto size = (std::size_t) message.getRawDataSize();
        RuviMidiParse::M1::SystemMessage::SysEx::method (data, size, owner);
    }
}
