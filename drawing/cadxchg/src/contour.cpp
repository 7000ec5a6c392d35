// Contours in the node pool and their cutting into triangles by ear clipping: copy,
// self-intersection test, orientation with the turning angle of every vertex, ear search
// and extraction.
#include <algorithm>
#include <cmath>
#include <string>

#include "geometry.h"

namespace cadxchg {
namespace {

constexpr double kNearZero = 0.0001;
constexpr double kNearZeroScaled = 0.00001;
constexpr double kEarAngle = 0.001;
constexpr double kCoincident = 0.001;
constexpr double kAngleSum = 0.01;

bool nearZero(double v) { return std::fabs(v) <= kNearZero; }
bool nearZeroScaled(double v) { return std::fabs(v) <= kNearZeroScaled; }
Point2 at(Node& n) { return {n.x, n.y}; }

// The vertices of a contour in order, at most its count (a longer chain is cut).
std::vector<int> vertices(NodePool& pool, int head) {
    std::vector<int> list;
    for (int v = pool[head].next; v && list.size() <= size_t(kPoolNodes); v = pool[v].next) list.push_back(v);
    return list;
}

// Relinks a contour's vertices in the given order.
void relink(NodePool& pool, int head, const std::vector<int>& list) {
    pool[head].next = list.empty() ? 0 : list[0];
    for (size_t i = 0; i < list.size(); ++i) pool[list[i]].next = i + 1 < list.size() ? list[i + 1] : 0;
    pool[head].count = int(list.size());
}

// A copy of one node (coordinates, value, words) in a new node.
int copyNode(NodePool& pool, int from, int& copy) {
    if (int error = pool.DXFMEM_DynNew(copy)) return error;
    Node& n = pool[copy];
    const Node& f = pool[from];
    n.x = f.x, n.y = f.y, n.value = f.value, n.word1 = f.word1, n.word2 = f.word2;
    return 0;
}

} // namespace

double DXFOUTIL_AngleRad(const char* caller, double dy, double dx) {
    if (!nearZeroScaled(dx)) {
        double a = std::atan(dy / dx);
        if (a <= 0 && dx <= 0) return a + kPi;
        if (a > 0 && dx <= 0) return a - kPi;
        return a;
    }
    if (nearZeroScaled(dy)) MSG_Debug("DXFOUTIL_AngleRad (%s) : Angle TRES IMPRECIS!\n", caller);
    return dy >= 0 ? kHalfPi : -kHalfPi;
}

int segmentIntersection(const double s[4], const double t[4], Point2* crossing, int& code) {
    double aS = s[3] - s[1], bS = s[0] - s[2], kS = bS * s[1] + aS * s[0];
    double aT = t[3] - t[1], bT = t[0] - t[2], kT = bT * t[1] + aT * t[0];
    double d = bT * aS - aT * bS;
    auto outside = [&](double x, double y) { return (x - s[0]) * (x - s[2]) + (y - s[1]) * (y - s[3]) > 0; };
    if (nearZero(d)) {
        if (!nearZero(bS * t[1] + aS * t[0] - kS)) code = 0;
        else code = outside(t[0], t[1]) && outside(t[2], t[3]) ? 0 : 3;
        return 0;
    }
    Point2 p{(bT * kS - kT * bS) / d, (kT * aS - aT * kS) / d};
    double eS = (p.x - s[0]) * (p.x - s[2]) + (p.y - s[1]) * (p.y - s[3]);
    double eT = (p.x - t[0]) * (p.x - t[2]) + (p.y - t[1]) * (p.y - t[3]);
    if (nearZero(eS)) eS = 0;
    if (nearZero(eT)) eT = 0;
    if ((eS == 0 && eT <= 0) || (eS <= 0 && eT == 0)) code = 2;
    else if (eS < 0 && eT < 0) code = 1;
    else code = 0;
    if (crossing && code != 0) *crossing = p;
    return 0;
}

int DXFOUTIL_TriangInt(Point2 p, Point2 a, Point2 b, Point2 k) {
    for (Point2 corner : {a, b, k})
        if (std::hypot(corner.x - p.x, corner.y - p.y) < kCoincident) return 1;
    auto angle = [&](Point2 from, Point2 to) {
        double ux = from.x - p.x, uy = from.y - p.y, vx = to.x - p.x, vy = to.y - p.y;
        double norms = std::hypot(ux, uy) * std::hypot(vx, vy);
        return DXFOUTIL_AngleRad("DXFOUTIL_TriangInt", (ux * vy - uy * vx) / norms, (ux * vx + uy * vy) / norms);
    };
    double sum = angle(a, b) + angle(b, k) + angle(k, a);
    return std::fabs(sum) < kAngleSum ? 0 : 1;
}

int DXFOUTIL_Create(NodePool& pool, int firstVertex, int& head) {
    head = 0;
    int error = pool.DXFMEM_DynNew(head);
    int last = head, n = 0;
    for (int v = firstVertex; !error && v && n < kPoolNodes; v = pool[v].next, ++n) {
        int copy = 0;
        error = copyNode(pool, v, copy);
        if (!error) pool[last].next = copy, last = copy;
    }
    if (error) {
        pool.DXFMEM_DynFree(head);
        head = 0;
        MSG_Debug("DXFOUTIL_Create : Refus\xE9\n");
        return error;
    }
    pool[head].count = n;
    return 0;
}

int DXFOUTIL_VeriIntersec(NodePool& pool, int head) {
    std::vector<int> v = vertices(pool, head);
    int n = int(v.size());
    if (n <= 3) return 0;
    auto edge = [&](int i, double e[4]) {  // edge from vertex i to i + 1 (0-based), closing at the end
        Node& a = pool[v[i]];
        Node& b = pool[v[(i + 1) % n]];
        e[0] = a.x, e[1] = a.y, e[2] = b.x, e[3] = b.y;
    };
    for (int i = 0; i < n - 1; ++i) {
        double s[4];
        edge(i, s);
        for (int j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // the closing edge ends where edge i starts
            double t[4];
            edge(j, t);
            int code = 0;
            segmentIntersection(s, t, nullptr, code);
            if (code == 0) continue;
            MSG_Debug("DXFOUTIL_VeriIntersec : Refus\xE9 (%d)\n", code);
            MSG_Debug("...Voir LIGNE1(%d,%d) et LIGNE2(%d,%d)\n", i + 1, i + 2, j + 1, j + 2 > n ? 1 : j + 2);
            for (int k : v) MSG_Debug("...Point(%s,%s)\n", std::to_string(pool[k].x).c_str(), std::to_string(pool[k].y).c_str());
            return 164;
        }
    }
    return 0;
}

int DXFOUTIL_CalculSens(NodePool& pool, int head) {
    std::vector<int> v = vertices(pool, head);
    if (v.size() < 3) {
        MSG_Debug("%s : Refus\xE9\n", "DXFOUTIL_CalculSens");
        return 161;
    }
    double total = 0;
    for (size_t step = 1; step <= v.size(); ++step) {
        size_t n = v.size();
        size_t bi = step % n;  // the second vertex through the last, then the first
        Node& a = pool[v[(bi + n - 1) % n]];
        Node& b = pool[v[bi]];
        Node& c = pool[v[(bi + 1) % n]];
        double ux = b.x - a.x, uy = b.y - a.y, wx = c.x - b.x, wy = c.y - b.y;
        double cross = ux * wy - uy * wx, dot = ux * wx + uy * wy;
        if (nearZeroScaled(cross) && dot < 0) {
            if (n < 4) break;
            int dropped = v[bi];  // a spike: the contour goes straight back
            v.erase(v.begin() + long(bi));
            relink(pool, head, v);
            pool[dropped].next = 0;
            pool.DXFMEM_DynFree(dropped);
            if (v.size() < 4) {
                pool[head].value = total;
                return 0;
            }
            total = 0;
            step = 0;
            continue;
        }
        b.value = DXFOUTIL_AngleRad("DXFOUTIL_CalculSens", cross, dot);
        total += b.value;
    }
    relink(pool, head, v);
    pool[head].value = total;
    return 0;
}

int DXFOUTIL_RechPrem(NodePool& pool, int head) {
    int count = pool[head].count;
    if (count < 4) return 0;
    std::vector<int> v = vertices(pool, head);
    if (v.empty()) {
        MSG_Debug("%s : Contour VIDE!\n", "DXFOUTIL_RechPrem");
        return 1;
    }
    if (int(v.size()) != count) {
        MSG_Debug("%s : Incoh\xE9rence compte de sommets\n", "DXFOUTIL_RechPrem");
        return 1;
    }
    double sign = pool[head].value >= 0 ? 1 : -1;
    int chosen = 0;
    for (int attempt = 0; attempt < count; ++attempt) {
        size_t best = 0;
        for (size_t i = 1; i < v.size(); ++i)
            if (sign * pool[v[i]].value > sign * pool[v[best]].value) best = i;
        size_t first = (best + v.size() - 1) % v.size();  // A, B's predecessor, goes in front
        std::rotate(v.begin(), v.begin() + long(first), v.end());
        relink(pool, head, v);
        chosen = v[1];
        Point2 a = at(pool[v[0]]), b = at(pool[v[1]]), k = at(pool[v[2]]);
        bool inside = false;
        for (size_t i = 3; i < v.size() && !inside; ++i) inside = DXFOUTIL_TriangInt(at(pool[v[i]]), a, b, k) != 0;
        if (!inside) return std::fabs(pool[chosen].value) >= kEarAngle ? 0 : 1;
        pool[chosen].value = 0;
    }
    return 1;
}

int DXFOUTIL_ExtractTriang(NodePool& pool, int head, int& pieces) {
    Node& h = pool[head];
    int piece = 0;
    if (h.count < 4) {
        // The rest of the contour becomes the last piece.
        if (pool.DXFMEM_DynNew(piece) != 0) return MSG_Debug("DXFOUTIL_ExtractTriang : Retour 1\n"), 1;
        pool[piece].next = pool[head].next;
        pool[piece].count = pool[head].count;
        pool[head].next = 0;
        pool[head].count = 0;
    } else {
        if (DXFOUTIL_RechPrem(pool, head) != 0) return MSG_Debug("DXFOUTIL_ExtractTriang : Retour 1\n"), 1;
        int a = pool[head].next, b = pool[a].next, k = pool[b].next;
        int copyA = 0, copyK = 0;
        if (pool.DXFMEM_DynNew(piece) != 0 || copyNode(pool, a, copyA) != 0 || copyNode(pool, k, copyK) != 0) {
            pool.DXFMEM_DynFree(piece);
            pool.DXFMEM_DynFree(copyA);
            return MSG_Debug("DXFOUTIL_ExtractTriang : Retour 1\n"), 1;
        }
        pool[a].next = k;  // B leaves the contour for the piece
        --pool[head].count;
        pool[piece].next = copyA;
        pool[copyA].next = b;
        pool[b].next = copyK;
        pool[copyK].next = 0;
        pool[piece].count = 3;
    }
    pool[piece].second = pieces;
    pieces = piece;
    return 0;
}

int triangulatePolygon(NodePool& pool, const std::vector<Point2>& polygon, std::vector<Triangle>& triangles) {
    if (!pool.valid()) return 110;
    // The polygon as a chain of nodes, then its contour copy.
    int chain = 0, last = 0, error = 0;
    for (const Point2& p : polygon) {
        int node = 0;
        if ((error = pool.DXFMEM_DynNew(node)) != 0) break;
        pool[node].x = p.x, pool[node].y = p.y;
        if (last) pool[last].next = node;
        else chain = node;
        last = node;
    }
    int head = 0, pieces = 0;
    if (!error) error = DXFOUTIL_Create(pool, chain, head);
    pool.DXFMEM_DynFree(chain);
    if (!error) error = DXFOUTIL_VeriIntersec(pool, head);
    while (!error && pool[head].count > 0) {
        error = DXFOUTIL_CalculSens(pool, head);
        if (!error) error = DXFOUTIL_ExtractTriang(pool, head, pieces);
    }
    for (int piece = pieces; piece;) {
        if (pool[piece].count == 3) {
            int a = pool[piece].next, b = pool[a].next, c = pool[b].next;
            triangles.push_back({at(pool[a]), at(pool[b]), at(pool[c])});
        }
        int next = pool[piece].second;
        pool.DXFMEM_DynFree(piece);
        piece = next;
    }
    if (head) pool.DXFMEM_DynFree(head);
    return error;
}

} // namespace cadxchg
