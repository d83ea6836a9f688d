#pragma once

// The page's side of the browser front end, written in js/library_soroban.js. Positions and sizes
// are canvas pixels (top-left origin); colours are 0-255 channels with an alpha of 0-1.

extern "C" {

/// Sizes the canvas to width x height pixels if it is not already, and clears it to the colour.
void soroban_canvas_begin(int width, int height, int r, int g, int b);
void soroban_canvas_fill_rect(float x, float y, float w, float h, int r, int g, int b, float alpha);
/// A rounded rectangle of the given corner radius, drawn only inside the clip rectangle.
void soroban_canvas_fill_rounded_rect(float x, float y, float w, float h, float radius, float clipX,
                                      float clipY, float clipW, float clipH, int r, int g, int b,
                                      float alpha);

/// Keeps straight-alpha RGBA pixels (rows from the top) as image `id`, replacing any image of that id.
void soroban_canvas_make_image(int id, const unsigned char* rgba, int width, int height);
void soroban_canvas_drop_image(int id);
/// Draws the part (sx, sy, sw, sh) of image `id`, in image pixels, into (x, y, w, h).
void soroban_canvas_draw_image(int id, float sx, float sy, float sw, float sh, float x, float y, float w,
                               float h, float alpha);
/// Draws image `id` into (x, y, w, h), only the sector that sweeps `amount` of a turn clockwise from
/// the top.
void soroban_canvas_draw_image_radial(int id, float x, float y, float w, float h, float alpha, float amount);

/// Renders one line of UTF-8 text at a pixel size in a colour with the page's fonts and keeps it as
/// text `id`; its size in pixels goes to size[0] (width) and size[1] (height).
void soroban_canvas_make_text(int id, const char* text, int length, int pixelSize, int r, int g, int b,
                              int* size);
void soroban_canvas_drop_text(int id);
/// Draws text `id` with its top-left corner at (x, y).
void soroban_canvas_draw_text(int id, float x, float y, float alpha);

/// Makes the page's audio context if there is none and asks the browser to let it play, which only
/// a touch or a click can. Returns its sample rate in Hz, or 0 when the page has no audio.
int soroban_audio_unlock();
/// Keeps `count` mono samples as clip `id`.
void soroban_audio_store_clip(int id, const float* samples, int count, int sampleRate);
void soroban_audio_play(int id, float gain);

/// Writes the page's language tag (navigator.language, such as "ja-JP") into buffer, NUL-ended.
void soroban_page_language(char* buffer, int size);
/// Tells the page the language the app shows, for its title, its language and its own texts.
void soroban_page_show_language(int isJapanese);
/// Tells the page that the first test of this visit has its result, when it asks the browser to
/// keep the records.
void soroban_page_first_result();
/// Copies the record folder to the browser's persistent storage, after any copy under way.
void soroban_persist_records();
/// Offers `length` bytes at `data` to the user as a file named `name` (NUL-ended), of type CSV.
void soroban_page_download(const char* name, const char* data, int length);
}
