// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

// Trains the photo reader's colour model on marked photos and writes it:
//   stripewise-train-colours MODEL.yml FOLDER...
// Each FOLDER holds images/NAME and masks/NAME.png.

#include <fstream>
#include <iostream>

#include "colour_model.h"
#include "marked.h"

int main(int argc, char** argv) {
  using namespace stripewise::photo;
  if (argc < 3) {
    std::cerr << "usage: stripewise-train-colours MODEL.yml FOLDER...\n";
    return 2;
  }
  const auto photos = MarkedPhotos({argv + 2, argv + argc});
  std::vector<const MarkedPhoto*> all;
  all.reserve(photos.size());
  for (const auto& photo : photos) all.push_back(&photo);
  const ColourModel model = TrainOn(all);
  std::ofstream(argv[1]) << model.Text();
  std::cout << "trained on " << photos.size() << " photos: " << argv[1] << "\n";
  return 0;
}
