#pragma once
// A linked GLSL program with its uniform locations looked up once.
#include <string>
#include <unordered_map>

#include "engine/core/math.hpp"
#include "engine/render/gl_api.hpp"

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false with the compiler's words on failure.
    bool build(const char* vertexSource, const char* fragmentSource, std::string* error);
    void use() const { gl.UseProgram(id_); }
    bool linked() const { return id_ != 0; }
    GLint uniform(const char* name);

    void set(const char* name, int v) { gl.Uniform1i(uniform(name), v); }
    void set(const char* name, float v) { gl.Uniform1f(uniform(name), v); }
    void set(const char* name, Vec3 v) { gl.Uniform3f(uniform(name), v.x, v.y, v.z); }
    void set(const char* name, Color c) { gl.Uniform4f(uniform(name), c.r, c.g, c.b, c.a); }
    void set(const char* name, const Mat4& m) { gl.UniformMatrix4fv(uniform(name), 1, GL_FALSE, m.m); }
    void setRgb(const char* name, Color c) { gl.Uniform3f(uniform(name), c.r, c.g, c.b); }

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine
