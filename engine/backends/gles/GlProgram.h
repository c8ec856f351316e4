#pragma once
#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>

namespace eng::gles {

/// A linked GLSL ES program with cached uniform locations.
class GlProgram {
  public:
    /// An unbuilt program.
    GlProgram() = default;
    /// Deletes the GL program.
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; false (with one log line naming the program) on failure.
    bool build(const char* name, const char* vertexSource, const char* fragmentSource);
    /// True once built.
    bool valid() const { return id_ != 0; }
    /// Makes the program current.
    void use() const { glUseProgram(id_); }
    /// Location of a uniform (-1 when the program has none of that name).
    GLint uniform(const char* name);

  private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

} // namespace eng::gles
