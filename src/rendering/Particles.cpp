#include "particles/Simulation.h"
#include "rendering/BandedDrawing.h"
#include "rendering/Renderer.h"

#include "base/Assume.h"
#include "base/CacheLines.h"
#include "base/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>

namespace {

constexpr int GridAlpha = 80;
constexpr int GridShade = 100;
constexpr int BlobNear = 223; // orthogonal neighbours of a blob
constexpr int BlobFar = 112;  // diagonal neighbours of a blob
constexpr int GlowReach = 5;
constexpr int GlowReachSquared = 29;
constexpr int BlurReach = 3;
constexpr int StickmanLabelReach = 2;
// Offsets of the leg points' x in StickmanState::legs; y follows each.
constexpr int Knee1 = 0, Foot1 = 4, Knee2 = 8, Foot2 = 12;
constexpr double PortalAngleStep = 0.024609141870553557; // radians per step of an angle byte
constexpr float HotGlowSpan = 800.0f;
// Look bits that a heat or life colour mode turns into a blur: the fire bits and the glow.
constexpr int FiryLooks = 0x00FF0008;
constexpr int KeptByGradientModes = static_cast<int>(0xFF00FFF3);
// Looks whose drawing reaches beyond the few pixels around the particle, or takes random numbers.
constexpr int FarReachingLooks =
    LookSparkle | LookFlare | LookBigFlare | LookStickman | LookLinks | LookPortalIn | LookPortalOut | LookChannelLines;
// Fewer particles than this are drawn on one thread: handing out bands would cost more than it saves.
constexpr int BandedDrawingFrom = 20000;
// How many slots ahead of the one drawn the map and view are fetched.
constexpr int PrefetchAhead = 16;
// How many records ahead of the one it reads the sorting into bands fetches: the array is larger than the cache.
constexpr int RecordsAhead = 24;
// The most particles whose looks are settled ahead of the bands, about 4 MB of settled looks.
constexpr size_t MostSettledAhead = 65536;

bool AnyNonZero(const PixelMap& map)
{
    const int* entries = &map[0][0];
    constexpr size_t count = sizeof(PixelMap) / sizeof(int);
    constexpr size_t block = 1024;
    for (size_t start = 0; start < count; start += block) {
        int any = 0;
        for (size_t k = start; k < std::min(start + block, count); k++)
            any |= entries[k];
        if (any != 0)
            return true;
    }
    return false;
}

// How many rows above and below its own a look without far-reaching parts draws on.
int ReachOf(int flags)
{
    if (flags & LookGlow)
        return GlowReach;
    if (flags & LookBlur)
        return BlurReach;
    if (flags & LookBlob)
        return 1;
    return 0;
}

struct Rgb
{
    int red, green, blue;
};

Rgb ChannelsOf(int colour)
{
    return {(colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF};
}

int LimitAlpha(float alpha)
{
    return std::min(SaturateToInt(alpha), 255);
}

// A line end that is not a number, or that lies more than a whole canvas away from it, would make the line step
// through billions of pixels; such lines are not drawn.
bool DrawableEnd(float x, float y)
{
    return std::isfinite(x) && std::isfinite(y) && x >= -CanvasWidth && x < 2 * CanvasWidth && y >= -CanvasHeight &&
           y < 2 * CanvasHeight;
}

// A particle's pixel coordinate, as (int)(position + 0.5).
int Pixel(float position)
{
    return SaturateToInt(position + 0.5f);
}

int ChannelOf(float kelvin)
{
    return SaturateToInt((kelvin - 73.15f) * 0.01f + 1.0f);
}

// The decoration a particle's colour is tinted with; alpha 0 for none.
struct Decoration
{
    int alpha;
    Rgb colour;
};

Decoration DecorationOf(unsigned dcolour, bool blackOnly)
{
    Decoration decoration{static_cast<int>(dcolour >> 24), ChannelsOf(static_cast<int>(dcolour & 0xFFFFFF))};
    if (!blackOnly)
        return decoration;
    const Rgb& c = decoration.colour;
    if (c.red <= 5 && c.green <= 5 && c.blue <= 5 && decoration.alpha >= 250)
        return {255, {0, 0, 0}};
    return {0, {0, 0, 0}};
}

// Elements that glow when hot shift towards red, orange and white as they near their melting point.
void AddHotGlow(const Element& element, float kelvin, ParticleLook& look)
{
    const float high = element.HighTemperature;
    if (!element.Has(ElemHotGlow) || !(kelvin > high - HotGlowSpan))
        return;
    const int rise = kelvin <= high ? SaturateToInt(kelvin + HotGlowSpan - high) : SaturateToInt(HotGlowSpan);
    const float angle = static_cast<float>(rise) * 3.1415f / (high + HotGlowSpan);
    look.red = SaturateToInt(static_cast<float>(look.red) + 226.0f * std::sin(angle));
    look.green = SaturateToInt(static_cast<float>(look.green) + 34.0f * std::sin(4.55f * angle + 3.14f));
    look.blue = SaturateToInt(static_cast<float>(look.blue) + 64.0f * std::sin(2.22f * angle + 3.14f));
}

// A look the render mode cannot show falls back to one it can; a blob mode makes every particle a blob.
int FitToRenderMode(int flags, int mode)
{
    if ((flags & LookFireAdd) && !(mode & LookFireAdd))
        flags |= LookGlow;
    if ((flags & LookFireBlend) && !(mode & LookFireBlend))
        flags |= LookBlur;
    if ((flags & LookBlur) && !(mode & LookBlur))
        flags |= LookPlain;
    if ((flags & LookGlow) && !(mode & LookGlow))
        flags |= LookBlend;
    return mode & (flags | (mode & LookBlob));
}

int BlurInsteadOfFire(int flags)
{
    return (flags & FiryLooks) ? (flags & KeptByGradientModes) | LookBlur : flags;
}

// What a colour mode makes of a look's flags: the basic colours draw every particle plain, and the heat and life
// colours blur what would burn, drawing plain what is left with no look at all.
int ColourModeFlags(uint32_t colourMode, int flags)
{
    if (colourMode == ColourBasic)
        return LookPlain;
    if (colourMode == ColourHeat || colourMode == ColourLife) {
        flags = BlurInsteadOfFire(flags);
        if (flags == 0)
            flags = LookPlain;
    }
    return flags;
}

void ApplyColourMode(uint32_t colourMode, float kelvin, int life, Rgb own, ParticleLook& look)
{
    if (colourMode == ColourHeat) {
        const auto& heat = HeatColourTable[HeatColourIndex(kelvin)];
        look.red = look.fireRed = heat[0];
        look.green = look.fireGreen = heat[1];
        look.blue = look.fireBlue = heat[2];
        look.alpha = look.fireAlpha = 255;
    } else if (colourMode == ColourLife) {
        const int v = life < 5 ? life : SaturateToInt(std::sqrt(static_cast<double>(life)));
        look.red = look.green = look.blue = SaturateToInt(std::sin(v * 0.4) * 100 + 128);
        look.alpha = 255;
    } else if (colourMode == ColourBasic) {
        look.red = own.red;
        look.green = own.green;
        look.blue = own.blue;
    }
    look.flags = ColourModeFlags(colourMode, look.flags);
}

void ApplyDecoration(const Decoration& decoration, ParticleLook& look)
{
    const int a = decoration.alpha;
    const auto mix = [a](int& channel, int tint) { channel = (a * tint + (255 - a) * channel) >> 8; };
    if (!(look.flags & LookNoDeco)) {
        mix(look.red, decoration.colour.red);
        mix(look.green, decoration.colour.green);
        mix(look.blue, decoration.colour.blue);
    }
    if (look.flags & LookDecoFire) {
        mix(look.fireRed, decoration.colour.red);
        mix(look.fireGreen, decoration.colour.green);
        mix(look.fireBlue, decoration.colour.blue);
    }
}

void ApplyHighlight(bool highlighted, ParticleLook& look)
{
    if (highlighted) {
        look.red = look.fireRed = 255;
        look.green = look.fireGreen = look.blue = look.fireBlue = 0;
        return;
    }
    look.red /= 10;
    look.green /= 10;
    look.blue /= 10;
    look.fireRed /= 5;
    look.fireGreen /= 5;
    look.fireBlue /= 5;
}

// The heat gradient blurs what would burn.
int HeatGradientFlags(int flags)
{
    return BlurInsteadOfFire(flags);
}

// Bands of light and shade that follow the temperature.
void ApplyHeatGradient(float kelvin, ParticleLook& look)
{
    const float shade = 16.0f * std::sin(static_cast<float>(SaturateToInt(kelvin - 40.0f)) * 0.05f);
    look.red = SaturateToInt(static_cast<float>(look.red) + shade);
    look.green = SaturateToInt(static_cast<float>(look.green) + shade);
    look.blue = SaturateToInt(static_cast<float>(look.blue) + shade);
    look.flags = HeatGradientFlags(look.flags);
}

void LimitChannels(ParticleLook& look)
{
    for (int* value : {&look.alpha, &look.red, &look.green, &look.blue, &look.fireAlpha, &look.fireRed, &look.fireGreen,
                       &look.fireBlue})
        *value = std::clamp(*value, 0, 255);
}

} // namespace

void Renderer::DrawParticles()
{
    if (simulation == nullptr)
        return;
    appearanceContext.sim = simulation;
    appearanceContext.decorationsEnabled = decorationsEnabled;
    appearanceContext.blackDecorationsOnly = blackDecorationsOnly;
    appearanceContext.flameGradient = flameGradient;
    appearanceContext.plasmaGradient = plasmaGradient;
    appearanceContext.lookCache = appearanceCache.data();
    if (gridSize != 0)
        DrawGrid();
    const int last = std::min(simulation->lastParticleIndex, MaxParticles - 1);
    if (drawingBands > 1 && last >= BandedDrawingFrom) {
        DrawParticlesInBands();
        return;
    }
    DrawParticlesOnOneThread(last);
}

void Renderer::DrawParticlesOnOneThread(int last)
{
    const RowSpan whole{0, CanvasHeight};
    ParticleDraw draw;
    for (int i = 0; i <= last; i++) {
        if (i + PrefetchAhead <= last)
            PrefetchPixelOf(simulation->particles[i + PrefetchAhead]);
        if (SettleParticle(i, draw)) {
            DrawRandomsFor(simulation->particles[i], draw);
            PaintParticle(draw, whole);
        }
    }
}

// Particles in scattered slots (a field that has lived a while) lie anywhere in the field: the photon map entry and
// the view pixel of the particle some slots ahead are fetched while the ones before it are drawn.
void Renderer::PrefetchPixelOf(const ParticleRecord& particle) const
{
    const int x = Pixel(particle.x), y = Pixel(particle.y);
    if (x < 0 || x >= SimAreaWidth || y < 0 || y >= SimAreaHeight)
        return;
    __builtin_prefetch(&simulation->photonMap[y][x]);
    __builtin_prefetch(&view[y * CanvasWidth + x], 1);
}

int Renderer::DefaultDrawingBands()
{
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(processors, 1, Renderer::MostDrawingBands);
}

// Each pixel receives the drawings that reach it in slot order, whichever band draws it, so the picture is the one
// drawn on one thread. What may not move off this thread, in slot order, is settled here first: looks that are not
// cached yet (their functions may keep state or draw random numbers, and fill the cache), unless the element
// promises a function that any thread may call from a copy of the record, and the random parts of sparkles and
// flares. Looks that reach far (figures, links, portal dots, sparkles, flares, channel lines) are drawn
// on this thread with the whole frame.
void Renderer::DrawParticlesInBands()
{
    PrepareBands();
    const BandLayout layout(drawingBands);
    const int last = std::min(simulation->lastParticleIndex, MaxParticles - 1);
    if (OneThreadForeseen()) {
        DrawParticlesOnOneThread(last);
        return;
    }
    // A field of many particles without a cached look (the first frame after a load, or a field of matter whose
    // look changes from particle to particle) would need their settled looks kept in a large list, and a frame with
    // a look that reaches far is painted here in slot order: such frames are drawn on this thread.
    if (!SortIntoBands(layout, last)) {
        DrawParticlesOnOneThread(last);
        return;
    }
    if (SettleSetAside(layout)) {
        DrawSettledInSlotOrder(last);
        return;
    }
    DrawLookNumbersAhead();
    StreamedList<uint32_t>::Publish();
    ++framesPaintedInBands;
    PaintBands(layout);
}

// The element tallies tell ahead of the sorting when a frame will be drawn on one thread after all. They only choose
// how the frame is drawn, which gives the same picture either way.
bool Renderer::OneThreadForeseen() const
{
    const BandedDrawing& state = *banded;
    long long setAside = 0;
    for (int type = 1; type < ElementId::TableSize; type++) {
        const int tally = std::max(simulation->elementTally[type], 0);
        if (tally > 0 && state.reachesFar[type])
            return true;
        if (!state.bandable[type])
            setAside += tally;
    }
    return setAside > static_cast<long long>(MostSettledAhead);
}

// How far the settled looks made from copied fields may reach, for every setting of the flags they may change: the
// plain flags they are handed, less and plus any of `changed`. Not bandable when one of them would reach far.
Renderer::MadeLookReach Renderer::ReachOfMadeLooks(int changed) const
{
    MadeLookReach made{true, 0};
    for (int some = changed;; some = (some - 1) & changed) {
        const int flags = SettledFlags((LookPlain & ~changed) | some);
        made.bandable = made.bandable && (flags & FarReachingLooks) == 0;
        made.rows = std::max(made.rows, ReachOf(flags));
        if (some == 0)
            return made;
    }
}

// The helpers and the lists for this frame's bands, and what each element's cached look, or its promise of a look
// made from copied fields, allows.
Renderer::BandedDrawing& Renderer::PrepareBands()
{
    BandHelpers();
    BandedDrawing& state = *banded;
    state.shares.resize(drawingBands);
    for (SortedShare& share : state.shares)
        share.byBand.resize(drawingBands);
    state.settledByBand.resize(drawingBands);
    for (int type = 0; type < ElementId::TableSize; type++) {
        const AppearanceCacheEntry& cached = appearanceCache[type];
        const Element& element = simulation->elementTable[type];
        const int flags = cached.ready ? SettledFlags(cached.look.flags) : 0;
        // Such a look changes only the flags its element names, so how far it may reach is known before it is made.
        const MadeLookReach made =
            !cached.ready && element.AppearanceFromCopiedFields && element.AppearanceFn != nullptr
                ? ReachOfMadeLooks(element.AppearanceFlagsChanged)
                : MadeLookReach{};
        state.madeInBand[type] = made.bandable;
        // The basic colours make no look, and so draw nothing.
        state.drawsInBand[type] = made.bandable && element.AppearanceDrawsFn != nullptr && colourMode != ColourBasic;
        state.bandable[type] = made.bandable || (cached.ready && (flags & FarReachingLooks) == 0);
        state.reachesFar[type] = cached.ready && (flags & FarReachingLooks) != 0;
        state.reach[type] = made.bandable ? made.rows : ReachOf(flags);
        state.hiddenUnderPhotons[type] = HiddenUnderPhotons(type, element);
    }
    return state;
}

WorkerThreads& Renderer::BandHelpers()
{
    if (!banded)
        banded = std::make_unique<BandedDrawing>();
    std::unique_ptr<WorkerThreads>& workers = banded->workers;
    if (!workers || workers->Helpers() != drawingBands - 1)
        workers = std::make_unique<WorkerThreads>(drawingBands - 1);
    return *workers;
}

// Sorts the particles, in slot order, into the bands their drawings reach, with what of their records their looks
// need, and sets aside those to settle on this thread. Each band's thread sorts a share of the slots, the shares in
// slot order, so that a band that takes the shares' lists one after the other has its particles in slot order. A
// helper then drops the records it read from its caches: the next step stores into every one of them, and would
// otherwise first have to take each line back from the helper. False when the frame is drawn on one thread instead:
// when more looks are set aside than are kept, or when a cached look reaches far, since such a frame is painted on
// this thread in slot order anyway.
bool Renderer::SortIntoBands(const BandLayout& layout, int last)
{
    BandedDrawing& state = *banded;
    // Where the photon map is empty no particle is hidden, and its entries, which lie anywhere in the map for a
    // field whose slots are scattered, need not be read one by one.
    const bool anyPhoton = AnyNonZero(simulation->photonMap);
    const long long slots = static_cast<long long>(last) + 1;
    state.workers->Run([&](int share) {
        const int first = static_cast<int>(slots * share / drawingBands);
        const int end = static_cast<int>(slots * (share + 1) / drawingBands);
        SortShare(layout, first, end, anyPhoton, state.shares[share]);
        if (share != 0)
            DropFromCaches(&simulation->particles[first], sizeof(ParticleRecord) * static_cast<size_t>(end - first));
    });
    size_t setAside = 0, lookDraws = 0;
    state.firstDrawOfShare.resize(state.shares.size());
    for (size_t k = 0; k < state.shares.size(); k++) {
        const SortedShare& share = state.shares[k];
        if (share.stopped)
            return false;
        setAside += share.unsettled.size();
        state.firstDrawOfShare[k] = lookDraws;
        lookDraws += share.lookDraws;
    }
    // Looks settled here take their random numbers between those of the looks made in the bands: such frames are
    // drawn on this thread, in slot order.
    if (setAside > 0 && lookDraws > 0)
        return false;
    state.drawnAhead.resize(lookDraws);
    return setAside <= MostSettledAhead;
}

// The random numbers of the looks made in the bands, in slot order, as those looks would draw them here.
void Renderer::DrawLookNumbersAhead()
{
    for (int& number : banded->drawnAhead)
        number = RandomInt();
}

void Renderer::SortShare(const BandLayout& layout, int first, int end, bool anyPhoton, SortedShare& share) const
{
    const BandedDrawing& state = *banded;
    const Simulation& sim = *simulation;
    for (StreamedList<BandedParticle>& list : share.byBand)
        list.Clear();
    share.unsettled.clear();
    share.stopped = false;
    share.lookDraws = 0;
    const auto copyForBands = [](int i, int x, int y, const ParticleRecord& p, uint32_t firstDraw) {
        const auto slot = static_cast<uint32_t>(i);
        return BandedParticle{slot,    x,     y,      p.type, p.temp, p.life,  p.dcolour,
                              p.ctype, p.tmp, p.tmp2, p.vx,   p.vy,   p.flags, firstDraw};
    };
    for (int i = first; i < end; i++) {
        __builtin_prefetch(&sim.particles[std::min(i + RecordsAhead, end - 1)]);
        const ParticleRecord& particle = sim.particles[i];
        const int type = particle.type;
        if (type < 1 || type >= ElementId::TableSize)
            continue;
        if (!state.bandable[type]) {
            share.unsettled.push_back(static_cast<uint32_t>(i));
            if (state.reachesFar[type] || share.unsettled.size() > MostSettledAhead) {
                share.stopped = true;
                break;
            }
            continue;
        }
        const int x = Pixel(particle.x), y = Pixel(particle.y);
        if (x < 0 || x >= SimAreaWidth || y < 0 || y >= SimAreaHeight)
            continue;
        if (anyPhoton && state.hiddenUnderPhotons[type] && sim.photonMap[y][x] != 0)
            continue;
        // Counted for the particles drawn, as the general way calls the look only for them.
        const uint32_t firstDraw = share.lookDraws;
        if (state.drawsInBand[type])
            share.lookDraws += static_cast<uint32_t>(sim.elementTable[type].AppearanceDrawsFn(particle));
        const int reach = state.reach[type];
        if (reach == 0) {
            share.byBand[layout.BandOf(y)].Append(copyForBands(i, x, y, particle, firstDraw));
            continue;
        }
        const int firstBand = layout.BandOf(y - reach), lastBand = layout.BandOf(y + reach);
        for (int band = firstBand; band <= lastBand; band++)
            share.byBand[band].Append(copyForBands(i, x, y, particle, firstDraw));
    }
    // The streamed entries are made visible by this thread before the share is handed back.
    StreamedList<BandedParticle>::Publish();
}

// Settles, on this thread and in slot order, the looks set aside by the sorting, with their random draws, and notes
// for each band which of them reach its rows. True when one of them reaches far, so the frame is painted here.
bool Renderer::SettleSetAside(const BandLayout& layout)
{
    BandedDrawing& state = *banded;
    for (StreamedList<uint32_t>& list : state.settledByBand)
        list.Clear();
    state.prepared.Clear();
    bool farReaching = false;
    ParticleDraw draw;
    for (const SortedShare& share : state.shares)
        for (const uint32_t i : share.unsettled) {
            if (!SettleParticle(static_cast<int>(i), draw))
                continue;
            DrawRandomsFor(simulation->particles[i], draw);
            farReaching = farReaching || (draw.look.flags & FarReachingLooks) != 0;
            const int reach = ReachOf(draw.look.flags);
            const int first = layout.BandOf(draw.y - reach), lastBand = layout.BandOf(draw.y + reach);
            for (int band = first; band <= lastBand; band++)
                state.settledByBand[band].Append(static_cast<uint32_t>(state.prepared.size()));
            state.prepared.Append(draw);
        }
    return farReaching;
}

// Each band merges, by slot, the particles it settles itself with those settled here, and paints its own rows.
void Renderer::PaintBands(const BandLayout& layout)
{
    const BandedDrawing& state = *banded;
    state.workers->Run([&](int band) {
        const RowSpan rows = layout.RowsOf(band);
        const StreamedList<uint32_t>& settled = state.settledByBand[band];
        size_t next = 0;
        const auto paintSettledBefore = [&](uint32_t slot) {
            for (; next < settled.size() && static_cast<uint32_t>(state.prepared[settled[next]].index) < slot; next++)
                PaintParticle(state.prepared[settled[next]], rows);
        };
        ParticleDraw own;
        // Each band hands its looks their own numbers.
        AppearanceContext context = appearanceContext;
        for (size_t k = 0; k < state.shares.size(); k++) {
            const int* const shareDraws = state.drawnAhead.data() + state.firstDrawOfShare[k];
            for (const BandedParticle& particle : state.shares[k].byBand[band]) {
                paintSettledBefore(particle.index);
                context.drawnAhead = shareDraws + particle.firstDraw;
                SettleBanded(particle, context, own);
                PaintParticle(own, rows);
            }
        }
        paintSettledBefore(MaxParticles);
    });
}

// The whole frame on this thread, in slot order, with the looks already settled where they had to be.
void Renderer::DrawSettledInSlotOrder(int last)
{
    const BandedDrawing& state = *banded;
    const RowSpan whole{0, CanvasHeight};
    size_t next = 0;
    ParticleDraw own;
    for (int i = 0; i <= last; i++) {
        if (next < state.prepared.size() && state.prepared[next].index == i) {
            PaintParticle(state.prepared[next++], whole);
            continue;
        }
        const int type = simulation->particles[i].type;
        if (type >= 1 && type < ElementId::TableSize && state.bandable[type] && SettleParticle(i, own))
            PaintParticle(own, whole);
    }
}

void Renderer::DrawGrid()
{
    const long long spacing = 4LL * gridSize;
    for (int y = 0; y < SimAreaHeight; y++)
        for (int x = 0; x < SimAreaWidth; x++)
            if (x % spacing == 0 || y % spacing == 0)
                MixPixel(x, y, GridShade, GridShade, GridShade, GridAlpha);
}

void Renderer::AppearanceOf(const ParticleRecord& particle, const Element& element, int x, int y, ParticleLook& look)
{
    AppearanceCacheEntry& cached = appearanceCache[particle.type];
    if (cached.ready) {
        look = cached.look;
        return;
    }
    look = PrefilledLook(element);
    if (colourMode == ColourBasic)
        return;
    // A look made in the bands from copied fields draws there the numbers it draws here.
    [[maybe_unused]] const long long drawsBefore = RandomDrawsMade();
    if (element.AppearanceFn == nullptr || element.AppearanceFn(appearanceContext, particle, x, y, look) != 0)
        cached = {true, look};
    KELVANE_ASSUME(!element.AppearanceFromCopiedFields ||
                   RandomDrawsMade() - drawsBefore ==
                       (element.AppearanceDrawsFn != nullptr ? element.AppearanceDrawsFn(particle) : 0));
}

ParticleLook Renderer::PrefilledLook(const Element& element)
{
    const Rgb own = ChannelsOf(element.Colour);
    ParticleLook look;
    look.red = own.red;
    look.green = own.green;
    look.blue = own.blue;
    return look;
}

// What AppearanceOf gives a particle of an element whose look is never cached, from the band's copy of the record.
void Renderer::AppearanceFromCopy(const BandedParticle& copy, const Element& element, const AppearanceContext& context,
                                  ParticleLook& look) const
{
    look = PrefilledLook(element);
    if (colourMode == ColourBasic)
        return;
    ParticleRecord record{};
    record.type = copy.type;
    record.ctype = copy.ctype;
    record.tmp = copy.tmp;
    record.life = copy.life;
    record.temp = copy.temp;
    record.tmp2 = copy.tmp2;
    record.vx = copy.vx;
    record.vy = copy.vy;
    record.flags = copy.flags;
    record.dcolour = copy.dcolour;
    record.x = static_cast<float>(copy.x);
    record.y = static_cast<float>(copy.y);
    // The bands were laid out for the reach of every flag such a look may change.
    [[maybe_unused]] const int flags = look.flags;
    // Its random numbers, if any, were drawn ahead: it takes none of this thread's.
    [[maybe_unused]] const long long drawsBefore = RandomDrawsMade();
    element.AppearanceFn(context, record, copy.x, copy.y, look);
    KELVANE_ASSUME(((look.flags ^ flags) & ~element.AppearanceFlagsChanged) == 0);
    KELVANE_ASSUME(RandomDrawsMade() == drawsBefore);
}

const StickmanState* Renderer::FigureStateOf(const ParticleRecord& particle) const
{
    if (particle.type == ElementId::STKM)
        return &simulation->stickman1;
    if (particle.type == ElementId::STKM2)
        return &simulation->stickman2;
    if (particle.type == ElementId::FIGH && particle.tmp >= 0 && particle.tmp < Simulation::FighterSlots)
        return &simulation->fighterStates[particle.tmp];
    return nullptr;
}

bool Renderer::SettleParticle(int i, ParticleDraw& draw)
{
    const Simulation& sim = *simulation;
    const ParticleRecord& particle = sim.particles[i];
    const int type = particle.type;
    if (type < 1 || type >= ElementId::TableSize)
        return false;
    const int x = Pixel(particle.x), y = Pixel(particle.y);
    if (x < 0 || x >= SimAreaWidth || y < 0 || y >= SimAreaHeight)
        return false;
    const Element& element = sim.elementTable[type];
    if (sim.photonMap[y][x] != 0 && HiddenUnderPhotons(type, element))
        return false;
    const unsigned dcolour = particle.dcolour;
    AppearanceOf(particle, element, x, y, draw.look);
    FinishLook({type, particle.temp, particle.life, dcolour}, element, draw.look);
    draw.index = i;
    draw.x = x;
    draw.y = y;
    return true;
}

bool Renderer::HiddenUnderPhotons(int type, const Element& element)
{
    return !element.Has(ElemEnergy) && !ElementId::IsStickFigure(type);
}

void Renderer::SettleBanded(const BandedParticle& particle, const AppearanceContext& context, ParticleDraw& draw) const
{
    const Element& element = simulation->elementTable[particle.type];
    if (banded->madeInBand[particle.type])
        AppearanceFromCopy(particle, element, context, draw.look);
    else
        draw.look = appearanceCache[particle.type].look;
    FinishLook({particle.type, particle.temp, particle.life, particle.dcolour}, element, draw.look);
    draw.index = static_cast<int>(particle.index);
    draw.x = particle.x;
    draw.y = particle.y;
}

void Renderer::FinishLook(const LookInputs& inputs, const Element& element, ParticleLook& look) const
{
    // The bands lay out a cached look by the flags SettledFlags foresees.
    [[maybe_unused]] const int flags = look.flags;
    const Decoration decoration = DecorationOf(inputs.dcolour, decorationsEnabled && blackDecorationsOnly);
    AddHotGlow(element, inputs.temp, look);
    look.flags = FitToRenderMode(look.flags, static_cast<int>(renderMode));
    ApplyColourMode(colourMode, inputs.temp, inputs.life, ChannelsOf(element.Colour), look);
    if ((colourMode == ColourNormal || colourMode == ColourHeatGradient) && decorationsEnabled && decoration.alpha != 0)
        ApplyDecoration(decoration, look);
    if (highlightedElement != 0)
        ApplyHighlight(inputs.type == highlightedElement, look);
    if (colourMode == ColourHeatGradient)
        ApplyHeatGradient(inputs.temp, look);
    LimitChannels(look);
    KELVANE_ASSUME(look.flags == SettledFlags(flags));
}

// The flag changes that FinishLook makes, in its order, for a cached look: what every particle of the element is
// drawn with. Its other steps leave the flags alone.
int Renderer::SettledFlags(int flags) const
{
    flags = FitToRenderMode(flags, static_cast<int>(renderMode));
    flags = ColourModeFlags(colourMode, flags);
    if (colourMode == ColourHeatGradient)
        flags = HeatGradientFlags(flags);
    return flags;
}

void Renderer::DrawRandomsFor(const ParticleRecord& particle, ParticleDraw& draw) const
{
    const int flags = draw.look.flags;
    if ((flags & LookStickman) && FigureStateOf(particle) == nullptr)
        return;
    if (flags & LookSparkle)
        draw.sparkleRandom = RandomBelow(20);
    if (flags & LookFlare)
        draw.flareRandom = RandomBelow(20);
    if (flags & LookBigFlare)
        draw.bigFlareRandom = RandomBelow(20);
}

void Renderer::PaintParticle(const ParticleDraw& draw, const RowSpan& rows)
{
    // Only the far-reaching looks read the record: the bands, which never draw those, leave the particle array to
    // the frame's thread.
    const ParticleRecord& particle = simulation->particles[draw.index];
    const int x = draw.x, y = draw.y;
    ParticleLook look = draw.look;
    if ((look.flags & LookLinks) && particle.type == ElementId::SOAP)
        DrawLinks(particle, x, y, look);
    if (look.flags & LookStickman) {
        const StickmanState* state = FigureStateOf(particle);
        if (state == nullptr)
            return;
        DrawStickman(particle, *state, x, y, look);
    }
    DrawPixelLooks(x, y, look, rows);
    if (look.flags & LookSparkle)
        DrawSparkle(particle, x, y, look, draw.sparkleRandom);
    if (look.flags & LookFlare)
        DrawFlare(particle, x, y, look, 0.8333333f, draw.flareRandom);
    if (look.flags & LookBigFlare)
        DrawFlare(particle, x, y, look, 0.990099f, draw.bigFlareRandom);
    if (look.flags & LookPortalIn)
        DrawPortalDots(particle, x, y, look, ElementId::PRTI);
    if (look.flags & LookPortalOut)
        DrawPortalDots(particle, x, y, look, ElementId::PRTO);
    if (look.flags & LookChannelLines)
        DrawChannelLines(particle, draw.index, x, y);
    if (y >= rows.lo && y < rows.hi)
        FeedFirePlanes(x, y, look.flags, look);
}

// The looks drawn on and right around the particle's own pixel, on the view rows given.
void Renderer::DrawPixelLooks(int x, int y, const ParticleLook& look, const RowSpan& rows)
{
    const int flags = look.flags, r = look.red, g = look.green, b = look.blue, a = look.alpha;
    const auto inRows = [&rows](int row) { return row >= rows.lo && row < rows.hi; };
    if (inRows(y)) {
        if (flags & LookPlain)
            view[y * CanvasWidth + x] = PixelOps::PackColour(r, g, b);
        if (flags & LookBlend)
            MixPixel(x, y, r, g, b, a);
        if (flags & LookAdd)
            AddPixelRaw(x, y, r, g, b, a);
    }
    if (flags & LookBlob) {
        if (inRows(y))
            view[y * CanvasWidth + x] = PixelOps::PackColour(r, g, b);
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++)
                if ((dx != 0 || dy != 0) && x + dx >= 0 && y + dy >= 0 && inRows(y + dy))
                    MixPixel(x + dx, y + dy, r, g, b, dx != 0 && dy != 0 ? BlobFar : BlobNear);
    }
    if (flags & LookGlow) {
        if (inRows(y))
            AddPixelRaw(x, y, r, g, b, a * 192 / 255);
        const int near = a * 96 / 255;
        if (x > 0 && inRows(y))
            AddPixelRaw(x - 1, y, r, g, b, near);
        if (y > 0 && inRows(y - 1))
            AddPixelRaw(x, y - 1, r, g, b, near);
        if (inRows(y))
            AddPixelRaw(x + 1, y, r, g, b, near);
        if (inRows(y + 1))
            AddPixelRaw(x, y + 1, r, g, b, near);
        for (int dy = -GlowReach; dy <= GlowReach; dy++) {
            if (y + dy < 0 || !inRows(y + dy))
                continue;
            for (int dx = -GlowReach; dx <= GlowReach; dx++)
                if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= GlowReachSquared && x + dx >= 0)
                    AddPixelRaw(x + dx, y + dy, r, g, b, a / 51);
        }
    }
    if (flags & LookBlur) {
        const auto blendWithin = [&](int alpha, auto&& chosen) {
            for (int dy = -BlurReach; dy <= BlurReach; dy++) {
                if (y + dy < 0 || !inRows(y + dy))
                    continue;
                for (int dx = -BlurReach; dx <= BlurReach; dx++) {
                    const int distance = std::abs(dx) + std::abs(dy);
                    if (distance <= BlurReach && chosen(distance) && x + dx >= 0)
                        MixPixel(x + dx, y + dy, r, g, b, alpha);
                }
            }
        };
        blendWithin(30, [](int distance) { return distance <= 1; });
        blendWithin(20, [](int distance) { return distance >= 1; });
        blendWithin(10, [](int distance) { return distance == 2; });
    }
}

void Renderer::DrawLinks(const ParticleRecord& particle, int x, int y, const ParticleLook& look)
{
    if ((particle.ctype & 0x3) != 0x3 || particle.tmp < 0 || particle.tmp >= MaxParticles)
        return;
    const ParticleRecord& linked = simulation->particles[particle.tmp];
    const float toX = linked.x + 0.5f, toY = linked.y + 0.5f;
    if (!DrawableEnd(toX, toY))
        return;
    StrokeLine(x, y, SaturateToInt(toX), SaturateToInt(toY), look.red, look.green, look.blue, look.alpha);
}

struct Renderer::FigureColours
{
    Rgb head, legs;
};

void Renderer::DrawStickman(const ParticleRecord& particle, const StickmanState& state, int x, int y,
                            ParticleLook& look)
{
    DrawStickmanLabel(particle, x, y);
    const FigureColours colours = StickmanColours(particle, state, look);
    look.red = colours.head.red;
    look.green = colours.head.green;
    look.blue = colours.head.blue;
    DrawStickmanHead(particle.type, x, y, colours);
    DrawStickmanLegs(state, x, y, colours);
    if (state.thrusters)
        DrawStickmanThrusters(state);
}

// The figure's life, shown while the mouse is over it.
void Renderer::DrawStickmanLabel(const ParticleRecord& particle, int x, int y)
{
    if (std::abs(mouseX - x) > StickmanLabelReach || std::abs(mouseY - y) > StickmanLabelReach)
        return;
    char label[16];
    std::snprintf(label, sizeof label, "%3d", particle.life);
    int labelX = mouseX - 8;
    if (particle.life < 100)
        labelX -= 2;
    if (particle.life < 10)
        labelX -= 2;
    WriteText(labelX, mouseY - 12, label, 255, 255, 255, 255);
}

// The head shows the element the figure holds; the legs tell the two players apart.
Renderer::FigureColours Renderer::StickmanColours(const ParticleRecord& particle, const StickmanState& state,
                                                  const ParticleLook& look) const
{
    const int type = particle.type;
    FigureColours colours;
    if (highlightedElement == type) {
        colours.head = colours.legs = {255, 0, 0};
        return colours;
    }
    if (colourMode == ColourHeat)
        colours.head = {look.red, look.green, look.blue};
    else if (state.heldElement >= 1 && state.heldElement <= 255)
        colours.head = ChannelsOf(simulation->elementTable[state.heldElement].Colour);
    else
        colours.head = {128, 128, 255};
    if (colourMode == ColourHeat)
        colours.legs = colours.head;
    else if (type == ElementId::STKM2)
        colours.legs = {100, 100, 255};
    else
        colours.legs = {255, 255, 255};
    if (highlightedElement != 0) {
        colours.head = {colours.head.red / 10, colours.head.green / 10, colours.head.blue / 10};
        colours.legs = {colours.legs.red / 10, colours.legs.green / 10, colours.legs.blue / 10};
    }
    return colours;
}

// A fighter's head is a diamond, a player's a square.
void Renderer::DrawStickmanHead(int type, int x, int y, const FigureColours& colours)
{
    const Rgb head = colours.head;
    const auto headLine = [&](int x1, int y1, int x2, int y2) {
        StrokeLine(x1, y1, x2, y2, head.red, head.green, head.blue, 255);
    };
    if (type == ElementId::FIGH) {
        headLine(x, y + 2, x + 2, y);
        headLine(x + 2, y, x, y - 2);
        headLine(x, y - 2, x - 2, y);
        headLine(x - 2, y, x, y + 2);
    } else {
        headLine(x - 2, y + 2, x + 2, y + 2);
        headLine(x - 2, y - 2, x + 2, y - 2);
        headLine(x - 2, y - 2, x - 2, y + 2);
        headLine(x + 2, y - 2, x + 2, y + 2);
    }
}

void Renderer::DrawStickmanLegs(const StickmanState& state, int x, int y, const FigureColours& colours)
{
    const Rgb legs = colours.legs;
    const auto legLine = [&](float x1, float y1, float x2, float y2) {
        if (DrawableEnd(x1, y1) && DrawableEnd(x2, y2))
            StrokeLine(SaturateToInt(x1), SaturateToInt(y1), SaturateToInt(x2), SaturateToInt(y2), legs.red, legs.green,
                       legs.blue, 255);
    };
    const float hipX = static_cast<float>(x), hipY = static_cast<float>(y + 3);
    const float* leg = state.legs;
    legLine(hipX, hipY, leg[Knee1], leg[Knee1 + 1]);
    legLine(leg[Knee1], leg[Knee1 + 1], leg[Foot1], leg[Foot1 + 1]);
    legLine(hipX, hipY, leg[Knee2], leg[Knee2 + 1]);
    legLine(leg[Knee2], leg[Knee2 + 1], leg[Foot2], leg[Foot2 + 1]);
}

// Each foot glows green while its thruster pushes and red while it idles, in a magenta ring.
void Renderer::DrawStickmanThrusters(const StickmanState& state)
{
    const auto markFoot = [&](float footX, float footY, bool pushing) {
        if (!DrawableEnd(footX, footY))
            return;
        const int fx = SaturateToInt(footX), fy = SaturateToInt(footY);
        const auto inView = [](int px, int py) { return px >= 0 && px < CanvasWidth && py >= 0 && py < CanvasHeight; };
        if (inView(fx, fy))
            view[fy * CanvasWidth + fx] = pushing ? PixelOps::PackColour(0, 255, 0) : PixelOps::PackColour(255, 0, 0);
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++)
                if ((dx != 0 || dy != 0) && inView(fx + dx, fy + dy))
                    MixPixel(fx + dx, fy + dy, 255, 0, 255, dx != 0 && dy != 0 ? BlobFar : BlobNear);
    };
    const float* leg = state.legs;
    markFoot(leg[Foot1], leg[Foot1 + 1], (state.controls & (ControlLeft | ControlUp)) != 0);
    markFoot(leg[Foot2], leg[Foot2 + 1], (state.controls & (ControlRight | ControlUp)) != 0);
}

void Renderer::DrawSparkle(const ParticleRecord& particle, int x, int y, const ParticleLook& look, int randomPart)
{
    // In floats, so that any life gives a finite length instead of an overflow.
    float strength = static_cast<float>(randomPart) + 4.0f * static_cast<float>(particle.life);
    for (int n = 0; strength > 0.5f; n++) {
        const int alpha = SaturateToInt(strength);
        if (x + n <= CanvasWidth - 1)
            AddPixelRaw(x + n, y, look.red, look.green, look.blue, alpha);
        if (x - n >= 0)
            AddPixelRaw(x - n, y, look.red, look.green, look.blue, alpha);
        if (y + n <= CanvasHeight - 1)
            AddPixelRaw(x, y + n, look.red, look.green, look.blue, alpha);
        if (y - n >= 0)
            AddPixelRaw(x, y - n, look.red, look.green, look.blue, alpha);
        strength *= 0.6666667f;
    }
}

void Renderer::DrawFlare(const ParticleRecord& particle, int x, int y, const ParticleLook& look, float fade,
                         int randomPart)
{
    float strength = (std::fabs(particle.vx) + std::fabs(particle.vy)) * 17.0f + static_cast<float>(randomPart);
    if (!(strength == strength))
        strength = 0.0f;
    const int r = look.red, g = look.green, b = look.blue;
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++) {
            if (x + dx < 0 || y + dy < 0)
                continue;
            const float factor = dx == 0 && dy == 0 ? 4.0f : (dx == 0 || dy == 0 ? 2.0f : 1.0f);
            MixPixel(x + dx, y + dy, r, g, b, LimitAlpha(factor * strength));
        }
    for (float ray = std::min(strength, 255.0f), d = 1; ray > 0.5f; ray *= fade, d++) {
        const int distance = static_cast<int>(d), alpha = SaturateToInt(ray);
        if (x + distance <= CanvasWidth - 1)
            AddPixelRaw(x + distance, y, r, g, b, alpha);
        if (x - distance >= 0)
            AddPixelRaw(x - distance, y, r, g, b, alpha);
        if (y + distance <= CanvasHeight - 1)
            AddPixelRaw(x, y + distance, r, g, b, alpha);
        if (y - distance >= 0)
            AddPixelRaw(x, y - distance, r, g, b, alpha);
    }
}

void Renderer::DrawPortalDots(const ParticleRecord& particle, int x, int y, const ParticleLook& look, int avoidedType)
{
    int distances[4], angles[4];
    Simulation::UnpackOrbitals(particle.life, particle.ctype, distances, angles);
    for (int k = 0; k < 4; k++) {
        const double angle = angles[k] * PortalAngleStep;
        const double radius = distances[k] * 0.0625;
        const int dotX = x + static_cast<int>(radius * std::cos(angle));
        const int dotY = y + static_cast<int>(radius * std::sin(angle));
        if (dotX < 1 || dotX > SimAreaWidth - 1 || dotY < 1 || dotY > SimAreaHeight - 1)
            continue;
        if (EntryType(simulation->particleMap[dotY][dotX]) == avoidedType)
            continue;
        AddPixelRaw(dotX, dotY, look.red, look.green, look.blue, 255 - distances[k]);
    }
}

void Renderer::DrawChannelLines(const ParticleRecord& particle, int i, int x, int y)
{
    if ((displayMode & DisplayPersistent) || !debugLines || x != mouseX || y != mouseY)
        return;
    const Simulation& sim = *simulation;
    if (EntryIndex(sim.particleMap[y][x]) != i)
        return;
    const int channel = ChannelOf(particle.temp);
    int partner = particle.type;
    if (partner == ElementId::PRTI)
        partner = ElementId::PRTO;
    else if (partner == ElementId::PRTO)
        partner = ElementId::PRTI;
    const int last = std::min(sim.lastParticleIndex, MaxParticles - 1);
    for (int j = 0; j <= last; j++) {
        const ParticleRecord& other = sim.particles[j];
        if (other.type != partner || ChannelOf(other.temp) != channel)
            continue;
        const float toX = other.x + 0.5f, toY = other.y + 0.5f;
        if (DrawableEnd(toX, toY))
            ContrastLine(mouseX, mouseY, SaturateToInt(toX), SaturateToInt(toY));
    }
}
