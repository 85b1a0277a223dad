#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <unordered_map>

#include <glm/glm.hpp>

namespace engine {

// One linked GLSL 330 program with its uniforms looked up once by name. Needs the GL context
// current for its whole life. Renderer internals only.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // False (logged with the compiler's message and `name`) when it does not compile or link.
    bool Build(std::string_view name, std::string_view vertexSource,
               std::string_view fragmentSource);
    void Use() const;
    [[nodiscard]] bool Valid() const { return program_ != 0; }

    // `uniform` is a string literal (its address keys the lookup).
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const glm::vec2& value);
    void Set(const char* uniform, const glm::vec3& value);
    void Set(const char* uniform, const glm::vec4& value);
    void Set(const char* uniform, const glm::mat3& value);
    void Set(const char* uniform, const glm::mat4& value);
    // A uniform array of vec2, from its first element on.
    template <std::size_t N>
    void Set(const char* uniform, const std::array<glm::vec2, N>& values) {
        SetVec2Array(uniform, values.data(), N);
    }
    // A uniform array of vec4, the first `count` elements.
    void SetVec4Array(const char* uniform, const glm::vec4* values, std::size_t count);

private:
    int Location(const char* uniform);
    void SetVec2Array(const char* uniform, const glm::vec2* values, std::size_t count);

    unsigned int program_ = 0;
    // Keyed by the literal's address: callers pass string literals.
    std::unordered_map<const char*, int> locations_;
};

}  // namespace engine
