// A zoomable view (or a view derived from it) that records every view asked for before
// showing it.
#pragma once

#include <ostream>
#include <vector>

struct ViewRequest {
    int x, y, cx, cy;
    bool operator==(const ViewRequest&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ViewRequest& r)
{
    return out << "(" << r.x << ", " << r.y << ", " << r.cx << ", " << r.cy << ")";
}

template <class View>
class Recording : public View {
public:
    int SetView(int x, int y, int cx, int cy) override
    {
        requests.push_back(ViewRequest{x, y, cx, cy});
        return View::SetView(x, y, cx, cy);
    }
    std::vector<ViewRequest> requests;
};
