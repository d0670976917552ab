#include "engine/ui/desktop/imgui_drawer.hpp"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/gpu_cache.hpp"
#include "engine/render/window.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

namespace {

// Sizes the font is rasterised at; a text uses the smallest at least as large as its own
// size, scaled down, so letters stay sharp from small print to titles.
constexpr float kFontSizes[] = {14.0f, 28.0f, 56.0f};

// Holds every character of inkedCharacters() (font_glyphs.hpp), which random texts pick from.
constexpr ImWchar kGlyphRanges[] = {
    0x0020, 0x024F,  // Basic Latin, Latin-1, Latin Extended-A and -B
    0x0370, 0x03FF,  // Greek
    0x0400, 0x052F,  // Cyrillic and its supplement
    0x2000, 0x206F,  // General punctuation
    0x20A0, 0x20CF,  // Currency signs
    0x2100, 0x214F,  // Letter-like symbols
    0x2190, 0x21FF,  // Arrows
    0xFFFD, 0xFFFD,  // Replacement character
    0,
};

ImU32 packed(Color c) {
    auto byte = [](float v) { return static_cast<ImU32>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

const char* nextCharacter(const char* s, const char* end) {
    ++s;
    while (s < end && (static_cast<unsigned char>(*s) & 0xC0u) == 0x80u) ++s;
    return s;
}

}  // namespace

struct ImGuiDrawer::Impl {
    World& world;
    Window& window;
    ImGuiContext* context = nullptr;
    std::vector<ImFont*> fonts;
    std::unique_ptr<GpuCache> textures;
    bool backendReady = false;
    // Window hooks outlive this drawer; they check this first.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    float height = 0;  // of the screen, to turn our y-up pixels into ImGui's y-down ones

    Impl(World& w, Window& win) : world(w), window(win) {}

    ~Impl() {
        *alive = false;
        if (!context) return;
        ImGuiContext* previous = ImGui::GetCurrentContext();
        ImGui::SetCurrentContext(context);
        // GPU objects go with their context; once the window has closed there is nothing to free.
        if (backendReady && Window::current() == &window) ImGui_ImplOpenGL3_Shutdown();
        textures.reset();
        ImGui::DestroyContext(context);
        ImGui::SetCurrentContext(previous == context ? nullptr : previous);
    }

    ImVec2 toImGui(Vec3 p) const { return {p.x, height - p.y}; }

    ImFont* fontFor(float size) const {
        for (std::size_t i = 0; i < fonts.size(); ++i)
            if (i + 1 == fonts.size() || kFontSizes[i] >= size) return fonts[i];
        return nullptr;
    }

    void hookEvents() {
        std::weak_ptr<bool> live = alive;
        World* w = &world;
        window.addEventHook([live, w](const SDL_Event& e) {
            auto flag = live.lock();
            if (!flag || !*flag) return;
            UiSystem* ui = w->system<UiSystem>();
            if (!ui) return;
            switch (e.type) {
                case SDL_TEXTINPUT: ui->typeText(e.text.text); break;
                case SDL_KEYDOWN:
                    if (e.key.keysym.sym == SDLK_BACKSPACE) ui->backspace();
                    if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) ui->submit();
                    break;
                case SDL_MOUSEWHEEL: {
                    Input* input = w->system<Input>();
                    float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                    ui->scroll(input ? input->mousePosition() : Vec2{},
                               {static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip});
                    break;
                }
                default: break;
            }
        });
    }

    void drawImage(ImDrawList* dl, const Image& image, Color tint) {
        RectTransform* rt = image.rectTransform();
        if (!rt) return;
        Rect r = rt->rect();
        float x0 = r.xMin(), x1 = r.xMax(), y0 = r.yMin(), y1 = r.yMax();
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        const Sprite* sprite = image.sprite.get();
        const Texture* texture = sprite ? sprite->texture.get() : nullptr;
        if (texture && texture->width > 0 && texture->height > 0) {
            // Sprite rectangles count from the texture's lower-left corner, as the GPU copy does.
            auto tw = static_cast<float>(texture->width), th = static_cast<float>(texture->height);
            u0 = sprite->x / tw;
            u1 = (sprite->x + sprite->width) / tw;
            v0 = sprite->y / th;
            v1 = (sprite->y + sprite->height) / th;
        }
        if (image.type == ImageType::Filled) {
            float f = clamp01(image.fillAmount);
            if (f <= 0) return;
            if (image.fillMethod == FillMethod::Horizontal) {
                if (image.fillOrigin == 0) {
                    x1 = x0 + (x1 - x0) * f;
                    u1 = u0 + (u1 - u0) * f;
                } else {
                    x0 = x1 - (x1 - x0) * f;
                    u0 = u1 - (u1 - u0) * f;
                }
            } else if (image.fillOrigin == 0) {
                y1 = y0 + (y1 - y0) * f;
                v1 = v0 + (v1 - v0) * f;
            } else {
                y0 = y1 - (y1 - y0) * f;
                v0 = v1 - (v1 - v0) * f;
            }
        }
        Mat4 m = rt->transform().localToWorld();
        ImVec2 ll = toImGui(m.transformPoint({x0, y0, 0})), ul = toImGui(m.transformPoint({x0, y1, 0}));
        ImVec2 ur = toImGui(m.transformPoint({x1, y1, 0})), lr = toImGui(m.transformPoint({x1, y0, 0}));
        ImU32 colour = packed(times(image.color, tint));
        if (texture) {
            auto id = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(textures->texture(sprite->texture)));
            dl->AddImageQuad(id, ll, ul, ur, lr, {u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}, colour);
        } else {
            dl->AddQuadFilled(ll, ul, ur, lr, colour);
        }
    }

    // Lines of one text, wrapped at `width`, with their pixel widths.
    struct Line {
        const char* begin;
        const char* end;
        float width;
    };
    std::vector<Line> wrap(ImFont* font, float size, const std::string& text, float width) const {
        std::vector<Line> lines;
        const float scale = size / font->FontSize;
        const char* s = text.data();
        const char* end = s + text.size();
        for (;;) {
            const char* paragraphEnd = std::find(s, end, '\n');
            do {
                const char* cut = width > 0 ? font->CalcWordWrapPositionA(scale, s, paragraphEnd, width) : paragraphEnd;
                if (cut <= s && s < paragraphEnd) cut = nextCharacter(s, paragraphEnd);
                const char* trimmed = cut;
                while (trimmed > s && trimmed[-1] == ' ') --trimmed;
                lines.push_back({s, trimmed, font->CalcTextSizeA(size, FLT_MAX, 0, s, trimmed).x});
                s = cut;
                while (s < paragraphEnd && *s == ' ') ++s;
            } while (s < paragraphEnd);
            if (paragraphEnd == end) break;
            s = paragraphEnd + 1;
        }
        return lines;
    }

    void drawText(ImDrawList* dl, const Text& text, Color tint) {
        RectTransform* rt = text.rectTransform();
        if (!rt || text.text.empty() || text.fontSize <= 0) return;
        auto size = static_cast<float>(text.fontSize);
        ImFont* font = fontFor(size);
        Rect box = rt->screenRect();
        auto lines = wrap(font, size, text.text, box.width);
        float total = size * static_cast<float>(lines.size());
        int column = static_cast<int>(text.alignment) % 3;
        int row = static_cast<int>(text.alignment) / 3;
        float top = row == 0 ? height - box.yMax() : row == 1 ? height - box.center().y - total * 0.5f : height - box.y - total;
        ImU32 colour = packed(times(text.color, tint));
        ImU32 shadow = packed(times(text.shadow, tint));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& l = lines[i];
            float x = column == 0 ? box.x : column == 1 ? box.x + (box.width - l.width) * 0.5f : box.xMax() - l.width;
            const float y = top + size * static_cast<float>(i);
            if (text.shadow.a > 0) dl->AddText(font, size, {x + 1, y + 1}, shadow, l.begin, l.end);
            dl->AddText(font, size, {x, y}, colour, l.begin, l.end);
        }
    }

    void drawCaret(ImDrawList* dl, const InputField& field) {
        const Text* text = field.textComponent.get();
        if (!text || !text->rectTransform()) return;
        // Blinks twice a second on the world's real clock.
        if (static_cast<long long>(world.time().unscaledTime * 2.0) % 2 != 0) return;
        auto size = static_cast<float>(text->fontSize);
        ImFont* font = fontFor(size);
        Rect box = text->rectTransform()->screenRect();
        auto lines = wrap(font, size, text->text, 0);
        float x = box.x + (lines.empty() ? 0.0f : lines.back().width) + 1.0f;
        float mid = height - box.center().y;
        dl->AddLine({x, mid - size * 0.5f}, {x, mid + size * 0.5f}, packed(text->color), 1.0f);
    }

    void drawOpenList(ImDrawList* dl, const Dropdown& list) {
        const Text* caption = list.captionText.get();
        float size = caption ? static_cast<float>(caption->fontSize) : 14.0f;
        ImFont* font = fontFor(size);
        for (int i = 0; i < static_cast<int>(list.options().size()); ++i) {
            Rect row = list.itemScreenRect(i);
            ImVec2 lo{row.x, height - row.yMax()}, hi{row.xMax(), height - row.y};
            dl->AddRectFilled(lo, hi, i == list.value() ? IM_COL32(200, 215, 235, 255) : IM_COL32(255, 255, 255, 255));
            dl->AddRect(lo, hi, IM_COL32(160, 160, 160, 255));
            const std::string& label = list.options()[static_cast<std::size_t>(i)].text;
            dl->PushClipRect(lo, hi, true);
            dl->AddText(font, size, {row.x + 10.0f, lo.y + (row.height - size) * 0.5f}, IM_COL32(50, 50, 50, 255),
                        label.data(), label.data() + label.size());
            dl->PopClipRect();
        }
    }
};

ImGuiDrawer::ImGuiDrawer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
ImGuiDrawer::~ImGuiDrawer() = default;

std::unique_ptr<ImGuiDrawer> ImGuiDrawer::create(World& world, Window& window, std::string* error) {
    auto impl = std::make_unique<Impl>(world, window);
    ImGuiContext* previous = ImGui::GetCurrentContext();
    impl->context = ImGui::CreateContext();
    ImGui::SetCurrentContext(impl->context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;

    if (files::fileExists(kUiFontPath)) {
        ImFontConfig config;
        config.OversampleH = 2;
        config.OversampleV = 1;
        for (float size : kFontSizes)
            if (ImFont* f = io.Fonts->AddFontFromFileTTF(kUiFontPath, size, &config, kGlyphRanges)) impl->fonts.push_back(f);
    }
    if (impl->fonts.empty()) {
        logWarning(std::string("UI font ") + kUiFontPath + " is missing; texts show only plain Latin letters");
        impl->fonts.push_back(io.Fonts->AddFontDefault());
    }

    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        if (error) *error = "the OpenGL context refused the UI's programs";
        ImGui::SetCurrentContext(previous);
        return nullptr;
    }
    impl->backendReady = true;
    impl->textures = std::make_unique<GpuCache>();
    impl->hookEvents();
    ImGui::SetCurrentContext(previous);
    return std::unique_ptr<ImGuiDrawer>(new ImGuiDrawer(std::move(impl)));
}

void ImGuiDrawer::draw(const UiFrame& frame) {
    Impl& d = *impl_;
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(d.context);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {std::max(frame.screen.x, 1.0f), std::max(frame.screen.y, 1.0f)};
    io.DisplayFramebufferScale = {1, 1};
    io.DeltaTime = std::max(d.world.time().unscaledDeltaTime, 1e-4f);
    d.height = frame.screen.y;

    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    for (const DrawnGraphic& g : frame.graphics) {
        if (g.clipped) dl->PushClipRect({g.clip.x, d.height - g.clip.yMax()}, {g.clip.xMax(), d.height - g.clip.y}, true);
        if (auto* image = dynamic_cast<const Image*>(g.graphic))
            d.drawImage(dl, *image, g.tint);
        else if (auto* text = dynamic_cast<const Text*>(g.graphic))
            d.drawText(dl, *text, g.tint);
        if (g.clipped) dl->PopClipRect();
    }
    if (frame.focused) d.drawCaret(dl, *frame.focused);
    for (const Dropdown* list : frame.openLists) d.drawOpenList(dl, *list);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    d.textures->collectGarbage();
    ImGui::SetCurrentContext(previous);
}

}  // namespace engine::ui
