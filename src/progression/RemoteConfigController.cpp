#include "progression/RemoteConfigController.h"

namespace hopline {

void RemoteConfigController::RestoreBuiltInValues() {}
void RemoteConfigController::Start() {}
void RemoteConfigController::Update() {}
void RemoteConfigController::OnDestroy() {}
void RemoteConfigController::InitializeRemoteConfig() {}
void RemoteConfigController::SetValues() {}
void RemoteConfigController::DisplayData() {}
std::shared_ptr<platform::FetchTask> RemoteConfigController::FetchDataAsync() { return nullptr; }
void RemoteConfigController::FetchComplete(const platform::FetchTask&) {}
void RemoteConfigController::DisplayAllKeys() {}

}  // namespace hopline
