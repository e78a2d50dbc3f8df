#pragma once
// Textures as state: a name and a size. Render textures are what cameras render into and raw images
// show; cube maps are reflection sources. Shared between owners through std::shared_ptr.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture {
  public:
    explicit Texture(std::string name = {}, int width = 0, int height = 0)
        : name_(std::move(name)), width_(width), height_(height) {}
    virtual ~Texture() = default;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }

  protected:
    std::string name_;
    int width_;
    int height_;
};

class Cubemap : public Texture {
  public:
    using Texture::Texture;
    // The current runtime's cube map of this name, made on first use (see Material::Named). An empty
    // name is null.
    static std::shared_ptr<Cubemap> Named(std::string_view name);
};

enum class RenderTextureFormat { ARGB32, Depth, RGB565 };
enum class FilterMode { Point, Bilinear, Trilinear };

class RenderTexture : public Texture {
  public:
    // Sizes below 1 are logged and raised to 1, so every camera rendering into it has a real view.
    RenderTexture(int width, int height, int depthBits,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    FilterMode filterMode = FilterMode::Bilinear;

    // The platform allocates the texture here; it is created implicitly on first use otherwise.
    bool Create();
    void Release() { created_ = false; }
    bool IsCreated() const { return created_; }

  private:
    int depth_;
    RenderTextureFormat format_;
    bool created_ = false;
};

}  // namespace engine
