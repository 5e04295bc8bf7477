// Layout passes: finding the usable screen area (orientation, the system's safe area, Android
// visible area), scaling the layout tables to it and rebuilding the current screen. A busy flag
// keeps a pass from starting while another one runs.
//
// Everything runs on the one event thread, so a request that cannot run now (a pass already
// running, or a screen of 100 pixels or less) cannot be helped by waiting: blocking would
// freeze the app and keep the next size from ever arriving. Such a request is dropped and the
// next resize event runs a new one.
#include "app/document_class.h"
#include "state/screen_geometry.h"

namespace trivelda {

int document_class::recalculate(int value, int axis, bool portrait) const {
  return scale_length(value, axis, portrait, m_state.geometry.area);
}

void document_class::resize_elements() {
  const screen_area& area = m_state.geometry.area;
  m_state.geometry.key_font = scale_font(kKeyFont, area);
  m_state.geometry.mail_font = scale_font(kMailFont, area);
  m_state.geometry.clear_history_font = scale_font(kClearHistoryFont, area);
  scale_table(main_screen_design(), m_state.geometry.main_rows, area, true);
  fit_fingers(m_state.geometry.main_rows[static_cast<std::size_t>(area.orientation)],
              area.orientation, touch_sizes_for(m_state.geometry.area.pixel_ratio));
}

void document_class::processResize() {
  if (mg_resizing) return;
  mg_resizing = true;
  m_resize_attached = false;

  const platform::size full = m_platform.full_size();
  int width = full.width;
  int height = full.height;
  if (m_state.device.kind == kDeviceOther &&
      (m_platform.os_string().find("Android") != std::string::npos ||
       m_platform.manufacturer().find("Android") != std::string::npos))
    height = m_platform.visible_area().height;
  // The usable area leaves out what the system's notch, corners and home indicator may cover.
  const int orientation = width > height ? 1 : 0;
  const platform::insets safe = m_platform.safe_insets();
  width -= safe.left + safe.right;
  height -= safe.top + safe.bottom;
  if (width <= 100 || height <= 100) {
    mg_resizing = false;
    m_resize_attached = true;
    return;
  }
  // A screen of the same size may still be another one: its safe area moved to the other side
  // (a turn by half a circle), its pixels changed size (a zoom) or the reader's font did.
  screen_geometry& geometry = m_state.geometry;
  const double ratio = m_platform.pixel_ratio();
  const double font_scale = m_platform.font_scale();
  const bool new_size = width != geometry.area.width || height != geometry.area.height ||
                        safe.left != geometry.area.left || safe.top != geometry.area.top ||
                        ratio != geometry.area.pixel_ratio ||
                        font_scale != geometry.area.font_scale;
  geometry.area.orientation = orientation;
  geometry.area.full_width = full.width;
  geometry.area.left = safe.left;
  geometry.area.top = safe.top;
  geometry.area.pixel_ratio = ratio;
  geometry.area.font_scale = font_scale;
  geometry.key_gap = key_gap_for(ratio);
  if (m_state.screen.shown == screen::main && (!m_state.screen.built || new_size)) {
    const bool first_build = !m_state.screen.built;
    if (m_state.screen.built) clear_screen(true);
    m_state.geometry.area.width = width;
    m_state.geometry.area.height = height;
    // The equation count is the grid's, whichever way the screen is turned: a rotation shows
    // the same system, every row of it, so that Solve solves what was entered. Only the first
    // screen of a start that kept no count for both orientations takes its orientation's.
    if (first_build && m_state.wide_count_at_start != 0) {
      const int count = m_state.geometry.area.orientation == 0 ? 2 : m_state.wide_count_at_start;
      if (m_state.grid.equations != count) m_state.shown.solved = false;
      set_equation_count(m_state.grid, count);
      m_state.wide_count_at_start = 0;
    }
    resize_elements();
    init_app(first_build);
  } else if (m_state.screen.shown == screen::settings && (!m_state.screen.built || new_size)) {
    if (m_state.screen.built) clear_settings_screen();
    m_state.geometry.area.width = width;
    m_state.geometry.area.height = height;
    scale_settings_screen();
    build_settings_screen();
  }
  mg_resizing = false;
  m_resize_attached = true;
}

void document_class::layout_request() {
  processResize();
  m_resize_attached = true;
}

void document_class::handleResize() {
  if (!m_resize_attached) return;  // a pass is running, or the app is exiting
  m_resize_attached = false;
  layout_request();
}

void document_class::start_main_screen() {
  // A return from the settings screen shows the grid unsolved; a start shows the work as it
  // was kept (app/work_file.cpp).
  const bool returning = m_state.screen.shown == screen::settings;
  m_state.screen.shown = screen::main;
  const platform::size resolution = m_platform.resolution();
  if (resolution.width > 0) m_state.geometry.area.width = resolution.width;
  if (resolution.height > 0) m_state.geometry.area.height = resolution.height;
  m_state.geometry.area.orientation =
      m_state.geometry.area.width > m_state.geometry.area.height ? 1 : 0;
  const keypad_shape shape = keypad_shape_for(m_state.geometry.area.orientation);
  m_state.geometry.key_rows = shape.rows;
  m_state.geometry.key_columns = shape.columns;
  m_state.screen.built = false;
  if (returning) {
    reset_solution_state();
    close_history(m_state.shown);
    m_state.shown.solved = false;
  }
  // Until the display surface exists there is nothing to lay out; its first resize event
  // builds the screen.
  m_resize_attached = true;
  if (m_platform.surface_ready()) layout_request();
  m_platform.set_back_steps(back_steps());
}

void document_class::onAppActivate() {
  m_resize_attached = true;
}

}  // namespace trivelda
