#pragma once
// What the cooling selections read around them: the pages their choices come from and the
// page switch after a refusal. The main window gives the real one; tests give stand-ins.
class EnclosurePage;
class ProjectDataPage;
class SolutionPage;
class TemperaturePage;

// The pages shown now; a missing one leaves its choices at their defaults.
struct CoolingPages
{
    const SolutionPage *solution = nullptr;
    const ProjectDataPage *projectData = nullptr;
    const TemperaturePage *temperature = nullptr;
    const EnclosurePage *enclosure = nullptr;
};

class CoolingInputsHost
{
public:
    virtual ~CoolingInputsHost() = default;
    // None once the window is gone.
    virtual CoolingPages pages() const = 0;
    // Shows the solution page of the wizard.
    virtual void showSolutionPage() = 0;
};
