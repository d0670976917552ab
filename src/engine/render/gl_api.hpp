/*
 * Keeps one list of OpenGL functions and expands it twice: here into the pointer members of
 * GlFunctions, and in load into the lookups that fill them. The global gl holds the resulting
 * table, through which the shader and cache code make their GL calls. Its pointers start out null,
 * so load has to run with a context current, and succeed, before code relies on the table; a call
 * through an unfilled entry is a call through a null pointer. Adding a row to the list is enough
 * to declare and load another function.
 */
#pragma once
// The OpenGL 3.3 core functions the renderer uses, fetched through SDL once a
// context exists (no loader library needed). Call as gl.DrawElements(...).
#include <string>

#include <GL/glcorearb.h>

namespace engine {

// X is a macro supplied at the point of use and applied to each row, with the pointer type first
// and the GL name without its "gl" prefix second. The row for Clear thus becomes the member
// "PFNGLCLEARPROC Clear = nullptr;". Type and name must belong together: load casts the address to
// the given type unchecked, so a mismatch still compiles but calls the function with the wrong
// signature. Rows are joined by trailing backslashes, so a line comment inside the list would
// swallow the rows after it.
#define FACILITY_GL_FUNCTIONS(X)                                  \
    X(PFNGLGETSTRINGPROC, GetString)                              \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                          \
    X(PFNGLENABLEPROC, Enable)                                    \
    X(PFNGLDISABLEPROC, Disable)                                  \
    X(PFNGLBLENDFUNCPROC, BlendFunc)                              \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                              \
    X(PFNGLDEPTHMASKPROC, DepthMask)                              \
    X(PFNGLPOLYGONOFFSETPROC, PolygonOffset)                      \
    X(PFNGLDRAWBUFFERPROC, DrawBuffer)                            \
    X(PFNGLREADBUFFERPROC, ReadBuffer)                            \
    X(PFNGLCULLFACEPROC, CullFace)                                \
    X(PFNGLFRONTFACEPROC, FrontFace)                              \
    X(PFNGLVIEWPORTPROC, Viewport)                                \
    X(PFNGLSCISSORPROC, Scissor)                                  \
    X(PFNGLCLEARCOLORPROC, ClearColor)                            \
    X(PFNGLCLEARPROC, Clear)                                      \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                  \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                  \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)            \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                            \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                            \
    X(PFNGLBUFFERDATAPROC, BufferData)                            \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                      \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)          \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)  \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                        \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                            \
    X(PFNGLCREATESHADERPROC, CreateShader)                        \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                        \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                      \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                          \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                \
    X(PFNGLDELETESHADERPROC, DeleteShader)                        \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                      \
    X(PFNGLATTACHSHADERPROC, AttachShader)                        \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                          \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                        \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)              \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                      \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                            \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)            \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                              \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                              \
    X(PFNGLUNIFORM1IVPROC, Uniform1iv)                            \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                              \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                              \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                              \
    X(PFNGLUNIFORM4FVPROC, Uniform4fv)                            \
    X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)                \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                \
    X(PFNGLGENTEXTURESPROC, GenTextures)                          \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                          \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                            \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                      \
    X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                    \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                    \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                      \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                          \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                  \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                  \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)        \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)  \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)    \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)            \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)          \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)          \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                  \
    X(PFNGLREADPIXELSPROC, ReadPixels)                            \
    X(PFNGLFINISHPROC, Finish)

// The null defaults carry meaning: ~GlProgram tests DeleteProgram before calling it, which covers
// a table that was never loaded. After a failed load the functions that were found are set and the
// others are null, so the table may be partly usable. The addresses come from the context current
// during load, and on Windows they can differ for another context.
struct GlFunctions {
// Needed only for the next line and undefined after it, whereas the list macro stays defined
// because load expands it too.
#define FACILITY_GL_MEMBER(type, name) type name = nullptr;
    FACILITY_GL_FUNCTIONS(FACILITY_GL_MEMBER)
#undef FACILITY_GL_MEMBER

    // Fetches every function from the current context; false (with the names
    // missing) when the driver lacks one.
    bool load(std::string* missing);
};

// One table for the whole program, not one per context or thread.
extern GlFunctions gl;

}  // namespace engine
