#pragma once
// Asset references as authored in content: the address or name only, typed by what it names. The
// owner resolves it when it needs the asset (the catalogue for addresses, the sprite, clip,
// controller, material or cube map tables for names), so loading a template never loads what it points at.
#include <string>

namespace engine {

enum class AssetKind {
    Address,     // an entry of the content catalogue (a template or a data asset), loaded by address
    Sprite,      // an image, by name
    AudioClip,   // a sound, by name
    Controller,  // an animator controller, by name
    Text,        // a text resource, by path under Resources
    Font,        // a font resource, by path under Resources
    Material,    // a material, by name
    Cubemap,     // a cube map, by name
};

template <AssetKind K>
struct AssetAddress {
    static constexpr AssetKind kKind = K;
    std::string address;

    // Whether an address is set at all; whether the catalogue holds it is known only when loading.
    bool RuntimeKeyIsValid() const { return !address.empty(); }
    friend bool operator==(const AssetAddress&, const AssetAddress&) = default;
};

using AssetReference = AssetAddress<AssetKind::Address>;
using SpriteName = AssetAddress<AssetKind::Sprite>;
using AudioClipName = AssetAddress<AssetKind::AudioClip>;
using ControllerName = AssetAddress<AssetKind::Controller>;
using TextName = AssetAddress<AssetKind::Text>;
using FontName = AssetAddress<AssetKind::Font>;
using MaterialName = AssetAddress<AssetKind::Material>;
using CubemapName = AssetAddress<AssetKind::Cubemap>;

const char* AssetKindName(AssetKind kind);

}  // namespace engine
