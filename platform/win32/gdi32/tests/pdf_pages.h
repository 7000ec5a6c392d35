// Reading back what the PDF printer wrote: the page sizes of a PDF file.
#pragma once

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The page sizes of a PDF in points, in the order the file holds the pages' boxes.
inline std::vector<std::pair<double, double>> pdfPageSizes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::pair<double, double>> sizes;
    for (size_t at = pdf.find("/MediaBox"); at != std::string::npos; at = pdf.find("/MediaBox", at + 1)) {
        std::istringstream box(pdf.substr(pdf.find('[', at) + 1, 80));
        double x0, y0, x1, y1;
        box >> x0 >> y0 >> x1 >> y1;
        sizes.emplace_back(x1 - x0, y1 - y0);
    }
    return sizes;
}
