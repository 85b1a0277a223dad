/*
 * Compiles and links a vertex and fragment shader pair, then sets the program's uniforms through a
 * cache of their locations. Build must succeed first. The Set calls write to whichever program is
 * current in GL, while Location asks this one, so Use has to come before them. A successful
 * rebuild replaces the program and empties the cache; Use and the uniform values are then needed
 * again.
 */
#include "engine/render/ShaderProgram.h"

#include <vector>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

GLuint Compile(std::string_view name, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // The explicit length lets the source be a view without a terminating null.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint logLength = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
    // The reported length counts the terminating null and is 0 when there is no log; one byte at
    // least keeps `log.data()` a valid empty string.
    std::vector<char> log(static_cast<std::size_t>(std::max(logLength, 1)), '\0');
    glGetShaderInfoLog(shader, logLength, nullptr, log.data());
    Log::Error("ShaderProgram {}: {} shader does not compile: {}", name,
               stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data());
    glDeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertexSource,
                          std::string_view fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this check, so one Build logs the errors of both.
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // GL only marks attached shaders for deletion, so they live on until their program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        Log::Error("ShaderProgram {}: does not link: {}", name, log);
        glDeleteProgram(program);
        return false;
    }
    // The former program is dropped only now, so a failed Build leaves it and its cached locations
    // usable.
    if (program_) glDeleteProgram(program_);
    program_ = program;
    // Locations belong to one linked program and may differ in the next.
    locations_.clear();
    return true;
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

int ShaderProgram::Location(const char* uniform) {
    const auto found = locations_.find(uniform);
    if (found != locations_.end()) return found->second;
    const GLint location = glGetUniformLocation(program_, uniform);
    // A name the program does not use gives -1, which is cached too; GL silently ignores writes to
    // location -1.
    locations_.emplace(uniform, location);
    return location;
}

void ShaderProgram::Set(const char* uniform, int value) {
    glUniform1i(Location(uniform), value);
}
void ShaderProgram::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
}
void ShaderProgram::Set(const char* uniform, const glm::vec2& value) {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const glm::vec3& value) {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const glm::vec4& value) {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const glm::mat3& value) {
    // GL_FALSE means no transposing: glm stores matrices by column, as GL expects.
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const glm::mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::SetVec2Array(const char* uniform, const glm::vec2* values, std::size_t count) {
    glUniform2fv(Location(uniform), static_cast<GLsizei>(count), glm::value_ptr(values[0]));
}

void ShaderProgram::SetVec4Array(const char* uniform, const glm::vec4* values, std::size_t count) {
    // With no elements `values` may be null, and `values[0]` must not be touched.
    if (count == 0) return;
    glUniform4fv(Location(uniform), static_cast<GLsizei>(count), glm::value_ptr(values[0]));
}

}  // namespace engine
