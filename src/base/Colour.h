#pragma once

// Conversions between HSV (hue in degrees 0..359, saturation and value 0..255) and RGB (0..255), truncating, so
// a colour taken through both may come back a little darker. Other subsystems rely on the exact values.

// For a hue of 360 or more the channels keep what the caller put in them, plus the grey part of the colour.
void ConvertHsvToRgb(int h, int s, int v, int& r, int& g, int& b);
void ConvertRgbToHsv(int r, int g, int b, int& h, int& s, int& v);
