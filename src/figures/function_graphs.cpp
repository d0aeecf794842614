/*
 * Plots a power curve on axes without scales, and supplies waves with a plane in degrees to draw
 * them on. A wave is a plain function of x, so the same one can be plotted and sampled for its
 * spoken heights.
 */
#include "figures/function_graphs.h"

namespace tickmark {

Figure proportionGraph(double power, Point pixels) {
    const char* shape = power < 0   ? "A curve that falls, ever closer to the x-axis"
                        : power < 1 ? "A curve that rises from the origin, less and less steeply"
                        : power > 1 ? "A curve that rises from the origin, more and more steeply"
                                    : "A straight line that rises from the origin";
    Graph graph = Graph::plane("", {0, 1, 0, 0}, {0, 1, 0, 0}, pixels);
    Label& origin = graph.label({0, 0}, "0", towards::bottomLeft, Ink::Muted);
    origin.gap = 4;
    origin.onScale = true;
    // At x = 1 a rising curve ends at 0.92, just under the top. For power -1, 0.08 / x passes the
    // top left of x = 0.08, where the plot is clipped.
    const double constant = power < 0 ? 0.08 : 0.92;
    return graph.plot([=](double x) { return constant * std::pow(x, power); }, shape);
}

Function cosineWave(double a, double b, double p, double q) {
    return [=](double x) { return a * std::cos(radians(b * x + p)) + q; };
}

Graph degreesPlane(std::string description, Point pixels) {
    return Graph::plane(std::move(description),
                        {.from = 0, .to = 360, .numberEvery = 90, .gridEvery = 45, .numberedAtEdge = true},
                        {-3, 3, 1, 1}, pixels);
}

std::string heightsAtRightAngles(const Function& wave) {
    std::string heights;
    // Samples five heights, at both ends and each right angle between.
    for (int x = 0; x <= 360; x += 90)
        heights += (x == 0 ? "" : ", ") + spokenText(Number::exactly(wave(x)).rounded(1));
    return heights;
}

}  // namespace tickmark
