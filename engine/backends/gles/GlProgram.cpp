/*
 * Compiles a vertex and a fragment shader, links them into one GL program and serves uniform
 * locations from a map filled on first lookup.
 */
#include "engine/backends/gles/GlProgram.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace eng::gles {

namespace {
GLuint compile(GLenum type, const char* source, const char* name) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed char, so log.data() is a terminated string even when the driver
        // reports a log length of 0.
        std::vector<char> log(static_cast<std::size_t>(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        logError(std::string("GlProgram: shader of \"") + name + "\" does not compile: " + log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}
} // namespace

GlProgram::~GlProgram() {
    if (id_)
        glDeleteProgram(id_);
}

bool GlProgram::build(const char* name, const char* vertexSource, const char* fragmentSource) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, name);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    // Both stages are compiled before this test, so when both are broken each gets its own log
    // line.
    if (!vs || !fs) {
        if (vs)
            glDeleteShader(vs);
        if (fs)
            glDeleteShader(fs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // GL only marks an attached shader for deletion; it goes away with the program that holds it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<std::size_t>(std::max(len, 1)));
        glGetProgramInfoLog(p, len, nullptr, log.data());
        logError(std::string("GlProgram: \"") + name + "\" does not link: " + log.data());
        glDeleteProgram(p);
        return false;
    }
    // Set only after a successful link. Locations belong to one linked program, so the cache
    // starts empty again.
    id_ = p;
    uniforms_.clear();
    return true;
}

GLint GlProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end())
        return it->second;
    // A missing name is cached as -1 too, so GL is asked once per name.
    GLint loc = glGetUniformLocation(id_, name);
    uniforms_.emplace(name, loc);
    return loc;
}

} // namespace eng::gles
