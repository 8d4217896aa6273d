/*
 * Points the log at hopline.log in the state folder; a folder that cannot be had and a file that
 * will not open share one warning.
 */
#include "app/LogFile.h"

#include "platform/prefs/DataDirectory.h"
#include "platform/scene/Log.h"

namespace hopline {

void LogFile::Open() {
    platform::Result<std::filesystem::path> folder = platform::DataDirectory::StateFolder();
    std::optional<std::string> error =
        folder ? platform::Log::OpenFile(*folder / "hopline.log", MaxBytes, Files) : folder.Error();
    if (error) platform::Log::Warning("Log file: {}; the log goes to standard error only", *error);
}

}  // namespace hopline
