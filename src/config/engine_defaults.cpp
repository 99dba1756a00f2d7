// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's and the game's own start values of the variables the pages write. Variables that
// today's game no longer has are left out: they have no value to show.
#include "config/engine_defaults.h"

#include <array>

namespace vetrano::config {

namespace {

constexpr std::array<EngineDefault, 63> kDefaults = {{
    {"bgmvolume", "1"},
    {"hud_centerid", "0"},
    {"gl_flipmatrix", "0"},
    {"net_graph", "0"},
    {"cl_himodels", "0"},
    {"hisound", "1"},
    {"r_mmx", "0"},
    {"r_shadows", "0"},
    {"s_a3d", "0"},
    {"host_speeds", "0"},
    {"s_eax", "0"},
    {"bitmapfonts", "1"},
    {"gl_texturemode", "GL_LINEAR_MIPMAP_LINEAR"},
    {"gl_zmax", "4096"},
    {"gl_max_size", "256"},
    {"gl_picmip", "0"},
    {"joystick", "0"},
    {"nosound", "0"},
    {"r_dynamic", "1"},
    {"r_drawviewmodel", "1"},
    {"r_mirroralpha", "1"},
    {"gl_cull", "1"},
    {"gl_lightholes", "1"},
    {"cl_solid_players", "1"},
    {"v_kickpitch", "0.6"},
    {"v_kickroll", "0.6"},
    {"brightness", "0"},
    {"gamma", "2.2"}, // since the 2023 update; 2.5 before
    {"lightgamma", "2.5"},
    {"m_pitch", "0.022"},
    {"m_filter", "0"},
    {"lookspring", "0"},
    {"lookstrafe", "0"},
    {"sv_aim", "1"},
    {"hud_capturemouse", "1"},
    {"sensitivity", "3"},
    {"m_forward", "1"},
    {"m_side", "0.8"},
    {"zoom_sensitivity_ratio", "1.2"},
    {"cl_pitchdown", "89"},
    {"cl_pitchup", "89"},
    {"decalfrequency", "30"},
    {"sv_friction", "4"},
    {"hostname", "Half-Life"},
    {"mp_decals", "300"},
    {"hud_deathnotice_time", "6"},
    {"hud_drawhistory_time", "5"},
    {"hud_saytext_time", "5"},
    {"clientport", "27005"},
    {"cl_cmdrate", "60"},
    {"fps_max", "100"},
    {"port", "27015"},
    {"cl_download_ingame", "1"},
    {"cl_gaitestimation", "1"},
    {"cl_nodelta", "0"},
    {"cl_allowdownload", "1"},
    {"cl_allowupload", "1"},
    {"mp_allowmonsters", "0"},
    {"mp_flashlight", "0"},
    {"mp_footsteps", "1"},
    {"pausable", "1"},
    {"sv_cheats", "0"},
    {"sv_lan", "0"},
}};

} // namespace

std::span<const EngineDefault> engineDefaults() { return kDefaults; }

} // namespace vetrano::config
