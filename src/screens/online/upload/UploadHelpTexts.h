#pragma once

#include <string>

// The help texts that the upload window opens, with the font's colour escapes.
const std::string& PublishingInfoText();
const std::string& SaveUploadingRulesText();
