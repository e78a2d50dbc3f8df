#pragma once
// The records of the cross-promotion service: what a request and a click send, what the service
// answers, and the service's authored configuration. Nothing in the game talks to the service yet, so
// the manager interface has no implementation.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/event.h"
#include "engine/render/texture.h"

namespace game {

struct CrossPromotionActionMeta {
    std::string udid;
    std::string platform;
    std::string advertising_id;
    std::string bundle_id;
    int session_id = 0;
    std::string sdk_version;
    std::string os_version;
    std::string device;
    std::string connection_type;
    std::string app_version;
    int app_build = 0;
    std::string engine_version;
    std::int64_t client_ts = 0;

    void SetValues(int sessionId, std::string connectionType, std::int64_t clientTs) {
        session_id = sessionId;
        connection_type = std::move(connectionType);
        client_ts = clientTs;
    }
};

// Shared by the strategy and the campaign of an action.
struct CrossPromotionActionVersioned {
    std::string id;
    std::string version;
    void SetData(std::string newId, std::string newVersion) {
        id = std::move(newId);
        version = std::move(newVersion);
    }
};
struct CrossPromotionActionStrategy : CrossPromotionActionVersioned {};
struct CrossPromotionActionCampaign : CrossPromotionActionVersioned {};

struct CrossPromotionActionData {
    std::string req_id;
    CrossPromotionActionStrategy strategy;
    CrossPromotionActionCampaign campaign;
};

struct CrossPromotionActionPlacement {
    std::string placement_type;
};

struct CrossPromotionAction {
    std::string type;
    CrossPromotionActionMeta meta;
};

struct CrossPromotionRequestAction : CrossPromotionAction {
    CrossPromotionActionPlacement placement;
};

struct CrossPromotionClickAction : CrossPromotionAction {
    CrossPromotionActionData data;
};

struct CrossPromotionResponseProject {
    std::string store_url;
    std::string bundle_id;
};

struct CrossPromotionResponseCampaign {
    std::string id;
    std::string version;
    std::string image_url;
};

struct CrossPromotionResponseStrategy {
    std::string id;
    std::string version;
};

struct CrossPromotionResponse {
    std::string status;
    std::string req_id;
};

struct CrossPromotionFillResponse : CrossPromotionResponse {
    CrossPromotionResponseProject project;
    CrossPromotionResponseCampaign campaign;
    CrossPromotionResponseStrategy strategy;
};

struct CrossPromotionErrorResponse : CrossPromotionResponse {
    std::string code;
    std::string message;
};

struct CrossPromotionResult {
    std::shared_ptr<engine::Texture> texture;
    CrossPromotionFillResponse response;
    bool showed = false;
};

// Authored; the key and the secret are settings of the content, empty unless authored, and are never
// logged.
struct CrossPromotionConfig {
    std::string API_KEY;
    std::string API_SECRET;
    int BUILD = 0;
};

class ICrossPromotionManager {
  public:
    virtual ~ICrossPromotionManager() = default;
    virtual engine::Event<>& AdLoaded() = 0;
    virtual engine::Event<std::string>& AdFailed() = 0;
    virtual void Initialize(const CrossPromotionConfig& config) = 0;
    virtual void RequestAd() = 0;
    virtual bool IsAdLoaded() const = 0;
    virtual bool IsAdShowed() const = 0;
    virtual std::shared_ptr<engine::Texture> GetAdTexture() const = 0;
    virtual void ShowStorePage() = 0;
};

}  // namespace game
