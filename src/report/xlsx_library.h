#pragma once

// libxlsxwriter, loaded when the first workbook is written rather than at start-up, so that a
// program start does not pay for a library that only the export uses.
#include <xlsxwriter.h>

#define VETRISOL_XLSX_FUNCTIONS(X)                                                                \
    X(format_set_align) X(format_set_bg_color) X(format_set_bold) X(format_set_bottom)            \
    X(format_set_bottom_color) X(format_set_font_color) X(format_set_font_name)                   \
    X(format_set_font_size) X(format_set_italic) X(format_set_left) X(format_set_left_color)      \
    X(format_set_num_format) X(format_set_pattern) X(format_set_right) X(format_set_right_color)  \
    X(format_set_text_wrap) X(format_set_top) X(format_set_top_color) X(format_set_underline)     \
    X(lxw_strerror) X(workbook_add_format) X(workbook_add_worksheet) X(workbook_close)            \
    X(workbook_new_opt) X(workbook_validate_sheet_name) X(worksheet_center_horizontally)          \
    X(worksheet_center_vertically) X(worksheet_fit_to_pages) X(worksheet_gridlines)               \
    X(worksheet_insert_image_buffer_opt) X(worksheet_merge_range) X(worksheet_print_across)       \
    X(worksheet_print_area) X(worksheet_print_row_col_headers) X(worksheet_repeat_rows)           \
    X(worksheet_set_column_pixels_opt) X(worksheet_set_h_pagebreaks)                              \
    X(worksheet_set_default_row) X(worksheet_set_footer_opt) X(worksheet_set_header_opt)          \
    X(worksheet_set_landscape) X(worksheet_set_margins) X(worksheet_set_paper)                    \
    X(worksheet_set_portrait) X(worksheet_set_print_scale) X(worksheet_set_row_opt)               \
    X(worksheet_write_blank) X(worksheet_write_number) X(worksheet_write_string)

struct XlsxLibrary
{
#define VETRISOL_XLSX_MEMBER(name) decltype(&::name) name = nullptr;
    VETRISOL_XLSX_FUNCTIONS(VETRISOL_XLSX_MEMBER)
#undef VETRISOL_XLSX_MEMBER
};

// The library's functions; loaded on the first call. Throws a Failure (75) when the library
// or one of its functions cannot be found.
const XlsxLibrary &xlsxLibrary();
