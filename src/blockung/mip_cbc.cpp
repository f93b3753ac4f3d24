#include <algorithm>
#include <coin/CbcEventHandler.hpp>
#include <coin/CbcModel.hpp>
#include <coin/CbcSolver.hpp>
#include <coin/ClpEventHandler.hpp>
#include <coin/ClpSolve.hpp>
#include <coin/CoinMessageHandler.hpp>
#include <coin/CoinPackedMatrix.hpp>
#include <coin/OsiClpSolverInterface.hpp>
#include <mutex>
#include <string>

#include "blockung/mip.h"

namespace kl::blockung {
namespace {

using Index = std::size_t;
Index I(int i) { return static_cast<Index>(i); }

class Melder : public CbcEventHandler {
public:
    Melder(int spalten, const Meldung* meldung, const std::atomic<bool>* abbruch, const std::function<double()>* uhr,
           double ende)
        : spalten_(spalten), meldung_(meldung), abbruch_(abbruch), uhr_(uhr), ende_(ende) {}
    CbcAction event(CbcEvent e) override {
        if (abbruch_ != nullptr && abbruch_->load()) return stop;
        // The solver's own limit counts processor time, which runs slower than
        // the wall clock on a busy machine: the caller's clock decides.
        const double jetzt = (*uhr_)();
        if (jetzt > ende_) return stop;
        if (meldung_ == nullptr || model_ == nullptr) return noAction;
        if (e == solution || e == heuristicSolution) {
            const double* s = model_->bestSolution();
            if (s != nullptr && model_->getNumCols() == spalten_) {
                std::vector<double> v(s, s + spalten_);
                (*meldung_)(&v, model_->getBestPossibleObjValue());
            } else {
                (*meldung_)(nullptr, model_->getBestPossibleObjValue());
            }
        } else if (e == node || e == treeStatus) {
            if (jetzt - zuletzt_ > 0.25) {
                zuletzt_ = jetzt;
                (*meldung_)(nullptr, model_->getBestPossibleObjValue());
            }
        }
        return noAction;
    }
    CbcEventHandler* clone() const override { return new Melder(*this); }

private:
    int spalten_;
    const Meldung* meldung_;
    const std::atomic<bool>* abbruch_;
    const std::function<double()>* uhr_;
    double ende_;
    double zuletzt_ = -1e300;
};

// The relaxations inside CBC's first node report to no CBC event: Clp's own
// events after each iteration stop them at the time or on request.
class Zeitwaechter : public ClpEventHandler {
public:
    Zeitwaechter(const std::function<double()>* uhr, double ende, const std::atomic<bool>* abbruch, bool* angehalten)
        : uhr_(uhr), ende_(ende), abbruch_(abbruch), angehalten_(angehalten) {}
    int event(Event e) override {
        if (e != endOfIteration) return -1;
        if ((abbruch_ != nullptr && abbruch_->load()) || (*uhr_)() > ende_) {
            *angehalten_ = true;
            return 0;
        }
        return -1;
    }
    ClpEventHandler* clone() const override { return new Zeitwaechter(*this); }

private:
    const std::function<double()>* uhr_;
    double ende_;
    const std::atomic<bool>* abbruch_;
    bool* angehalten_;
};

// CBC keeps its command-line driver's settings in static data: one run at a time.
std::mutex& CbcSperre() {
    static std::mutex m;
    return m;
}

// Appended rather than "c" + ...: GCC 12 at -O3 warns falsely about the prepending copy.
std::string Spaltenname(int j) { return std::string("c").append(std::to_string(j)); }

}  // namespace

MipLauf MipLoesen(const MipModell& mip, double sekunden, const std::vector<double>* start, const Meldung& meldung,
                  const std::atomic<bool>* abbruch, const std::function<double()>& uhr) {
    std::lock_guard<std::mutex> sperre(CbcSperre());
    const int n = mip.Spaltenzahl();
    CoinPackedMatrix matrix(false, 0, 0);
    matrix.setDimensions(0, n);
    std::vector<double> zu, zo;
    for (const auto& z : mip.zeilen) {
        matrix.appendRow(static_cast<int>(z.spalten.size()), z.spalten.data(), z.werte.data());
        zu.push_back(z.unten <= -Unendlich ? -COIN_DBL_MAX : z.unten);
        zo.push_back(z.oben >= Unendlich ? COIN_DBL_MAX : z.oben);
    }
    OsiClpSolverInterface solver;
    solver.messageHandler()->setLogLevel(0);
    solver.loadProblem(matrix, mip.unten.data(), mip.oben.data(), mip.kosten.data(), zu.data(), zo.data());
    for (int j = 0; j < n; ++j)
        if (mip.ganz[I(j)]) solver.setInteger(j);
    // The automatic choice of the first relaxation's method may take Clp's
    // "idiot" crash, whose crossover fails on these models: the dual simplex it is.
    ClpSolve art;
    art.setSolveType(ClpSolve::useDual);
    art.setPresolveType(ClpSolve::presolveOn);
    solver.setSolveOptions(art);
    const double ende = uhr() + std::max(0.1, sekunden);
    bool angehalten = false;
    Zeitwaechter waechter(&uhr, ende, abbruch, &angehalten);
    solver.getModelPtr()->passInEventHandler(&waechter);
    if (start != nullptr)
        for (int j = 0; j < n; ++j) solver.setColName(j, Spaltenname(j));

    CbcModel model(solver);
    model.messageHandler()->setLogLevel(0);
    CbcMain0(model);
    model.messageHandler()->setLogLevel(0);
    Melder melder(n, &meldung, abbruch, &uhr, ende);
    model.passInEventHandler(&melder);
    if (start != nullptr) {
        std::vector<std::pair<std::string, double>> s;
        for (int j = 0; j < n; ++j) s.emplace_back(Spaltenname(j), (*start)[I(j)]);
        model.setMIPStart(s);
    }
    const std::string zeit = std::to_string(std::max(0.1, sekunden));
    const char* argv[] = {"kurslotse", "-log",       "0",        "-idiot", "0",      "-timeMode", "elapsed",
                          "-sec",      zeit.c_str(), "-threads", "0",      "-solve", "-quit"};
    CbcMain1(static_cast<int>(std::size(argv)), argv, model);

    MipLauf lauf;
    lauf.schranke = model.getBestPossibleObjValue();
    if (model.bestSolution() != nullptr && model.getNumCols() == n)
        lauf.loesung.assign(model.bestSolution(), model.bestSolution() + n);
    // A relaxation stopped halfway proves nothing.
    lauf.optimal = model.isProvenOptimal() && !lauf.loesung.empty() && !angehalten;
    return lauf;
}

}  // namespace kl::blockung
