#pragma once

namespace game
{

// What an asset name denotes in its pack.
enum class AssetKind
{
    // An object template, made into scene objects through a loader.
    Template,
    // An image read by name and put on an image or a sprite renderer.
    Sprite,
    // A text file read whole.
    Text,
};

// One name of an asset name table: the loader's constant, the text it holds and what it names.
struct AssetName
{
    const char* field;
    const char* name;
    AssetKind kind;
};

} // namespace game
