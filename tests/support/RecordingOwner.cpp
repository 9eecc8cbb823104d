/*
 * Every owner and listener callback appends one text entry to log. Status, version requests and
 * the transfer manager are passed on to the attached link when there is one. Status is the one
 * value whose keeper depends on attachment: the link holds it when attached, statusKnown
 * otherwise.
 */
#include "support/RecordingOwner.h"

namespace testsupport
{
void RecordingOwner::setRuviTouchVersion (juce::String text)
{
    lastVersionText = text.toStdString();
    log.push_back ("version " + lastVersionText);
}

void RecordingOwner::setStatusKnown (bool known, juce::String newMode)
{
    mode = newMode.toStdString();
    log.push_back ("status " + std::to_string ((int) known) + " " + mode);
    // Passed on so the link's flag and isStatusKnown stay one value; mode is still kept here.
    if (device != nullptr)
        device->setStatusKnown (known, newMode);
    else
        statusKnown = known;
}

bool RecordingOwner::isStatusKnown()
{
    return device != nullptr ? device->isStatusKnown() : statusKnown;
}

void RecordingOwner::askVersion()
{
    log.push_back ("ask");
    if (device != nullptr)
        device->fetchRuviVersion();
}

void RecordingOwner::dispatchTouchDataVersion (Version version)
{
    dataVersions.push_back (version);
    // Prefix 'V' with 2, 0, 1 logs "data V.2.0.1".
    log.push_back ("data " + std::string (1, (char) version.getPrefix()) + "." + std::to_string (version.getMajor()) +
                   "." + std::to_string (version.getMinor()) + "." + std::to_string (version.getPatch()));
}

halvane::FileTransferManager* RecordingOwner::getFileTransferMgr()
{
    return device != nullptr ? device->getFileTransferMgr() : ownManager;
}

void RecordingOwner::setRuviTouchConnected (bool isConnected)
{
    connected = isConnected;
    log.push_back ("connected " + std::to_string ((int) isConnected));
}

void RecordingOwner::ruviTouchConnected (bool isConnected)
{
    // Both connection paths set the same flag; only the log entry tells owner and listener reports
    // apart.
    connected = isConnected;
    log.push_back ("listener " + std::to_string ((int) isConnected));
}

void RecordingOwner::ruviTouchVersion (const VersionInquiry& version)
{
    log.push_back ("listener version " + version.toString().toStdString());
}
} // namespace testsupport
