/*
 * Turns a resource path into an existing file and returns the shared object cached for that file,
 * loading it on the first request. Texts, templates and fonts have separate caches, so one .json
 * file can be held both as text and as a template. Failed loads are not remembered: the next call
 * looks at the file again.
 */
#include "engine/assets/resources.h"

#include <initializer_list>
#include <optional>
#include <unordered_map>

#include "engine/assets/asset_files.h"
#include "engine/assets/catalog.h"
#include "engine/assets/content_root.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {

// By resolved file, so a runtime pointed at other content never sees the old resources.
struct ResourceCache {
    std::unordered_map<std::string, std::shared_ptr<TextAsset>> texts;
    std::unordered_map<std::string, std::shared_ptr<Template>> templates;
    std::unordered_map<std::string, std::shared_ptr<Font>> fonts;
};

// The first existing file of <path><extension>, trying the exact path first when it has an
// extension; nullopt when none exists or the path is refused (logged).
std::optional<std::filesystem::path> Find(std::string_view path,
                                          std::initializer_list<const char*> extensions) {
    std::string error;
    auto base = ContentRoot::Join(AssetCatalog::ContentRootPath() / "Resources", path, error);
    if (!base) {
        Debug::LogError("Resources: " + error);
        return std::nullopt;
    }
    // With an error code, is_regular_file reports trouble as false instead of throwing, so an
    // unreadable candidate counts as missing.
    std::error_code ec;
    if (base->has_extension() && std::filesystem::is_regular_file(*base, ec)) return base;
    for (const char* extension : extensions) {
        std::filesystem::path candidate = *base;
        // Appends rather than replaces, so "v1.2" is tried as "v1.2.json", not "v1.json".
        candidate += extension;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::string NameOf(std::string_view path) {
    return std::filesystem::path(path).stem().string();
}

}  // namespace

std::shared_ptr<TextAsset> Resources::LoadText(std::string_view path) {
    auto file = Find(path, {".json", ".txt"});
    if (!file) return nullptr;
    // Creates an empty entry on a miss; a failed read leaves it null, which the next call treats
    // as a miss. Keyed by file, "a/b" and "a/b.json" share one entry.
    auto& cached = StaticState<ResourceCache>().texts[file->string()];
    if (!cached) {
        std::string error;
        auto text = ReadTextFile(*file, error);
        if (!text) {
            Debug::LogError("Resources: " + error);
            return nullptr;
        }
        cached = std::make_shared<TextAsset>(NameOf(path), std::move(*text));
    }
    return cached;
}

std::shared_ptr<Template> Resources::LoadTemplate(std::string_view path) {
    auto file = Find(path, {".json"});
    if (!file) return nullptr;
    // The reference stays valid if other entries are added while the template is read, since
    // unordered_map does not move its elements.
    auto& cached = StaticState<ResourceCache>().templates[file->string()];
    if (!cached) {
        std::vector<std::string> faults;
        cached = ReadTemplateFile(*file, faults);
        if (!cached) LogFaults(faults);
    }
    return cached;
}

std::shared_ptr<Font> Resources::LoadFont(std::string_view path) {
    auto file = Find(path, {".ttf", ".otf"});
    if (!file) return nullptr;
    auto& cached = StaticState<ResourceCache>().fonts[file->string()];
    if (!cached) cached = std::make_shared<Font>(NameOf(path), *file);
    return cached;
}

}  // namespace engine
