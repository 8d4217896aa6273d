/*
 * Fixes the numbers by which the promotion JSON names a network.
 */
#pragma once

namespace hopline {

enum class SocialMediaType { Instagram = 0, Twitter = 1, Facebook = 2, Youtube = 3 };

}  // namespace hopline
