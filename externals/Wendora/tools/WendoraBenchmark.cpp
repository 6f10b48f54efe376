// Whole-process figures of the console solver: annual runs of the example project and of two validation cases,
// each run as its own process the way a user starts it (project, climate, result files).
// Usage: WendoraBenchmark [runs per project (default 5)] [console solver (default the one of this build)]
// Prints per project the median and the fastest wall-clock and CPU time, the largest peak memory of the runs,
// and the integrator's figures of the last run (steps, right-hand sides, factorisations, Jacobians).
// A benchmark for a quiet machine, never a test: the times depend on the machine and its load.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Project {
	const char *	m_name;
	const char *	m_file;		///< relative to the source folder
};

const Project PROJECTS[] = {
	{ "Example (Office_South_Potsdam)", "examples/Office_South_Potsdam.rmxml" },
	{ "Validation case 640 (setback)", "validation/bestest/Case640.rmxml" },
	{ "Validation case 950FF (free float, venting)", "validation/bestest/Case950FF.rmxml" },
};

/*! Figures of one process. */
struct Run {
	double	m_wall = 0;			///< s
	double	m_cpu = 0;			///< s, user and system
	long	m_peakKB = 0;		///< largest resident set
	int		m_exitCode = -1;
};

/*! Starts the solver with the arguments and waits for it; its screen output goes nowhere. */
Run runProcess(const std::vector<std::string> & args) {
	Run r;
	std::vector<char *> argv;
	for (const std::string & a : args)
		argv.push_back(const_cast<char *>(a.c_str()));
	argv.push_back(nullptr);
	// nothing buffered may go into the child's copy of the streams
	std::cout.flush();
	std::fflush(stdout);
	const auto start = std::chrono::steady_clock::now();
	const pid_t pid = fork();
	if (pid < 0)
		return r;
	if (pid == 0) {
		if (std::freopen("/dev/null", "w", stdout) == nullptr || std::freopen("/dev/null", "w", stderr) == nullptr)
			_exit(126);
		execv(argv[0], argv.data());
		_exit(127);
	}
	int status = 0;
	struct rusage usage;
	std::memset(&usage, 0, sizeof(usage));
	if (wait4(pid, &status, 0, &usage) != pid)
		return r;
	r.m_wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	r.m_cpu = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec*1e-6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec*1e-6;
	r.m_peakKB = usage.ru_maxrss;
	r.m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	return r;
}

/*! The "key=value" lines of the solver's statistics (log/summary.txt). */
std::map<std::string, std::string> statistics(const std::string & logDir) {
	std::map<std::string, std::string> values;
	std::ifstream in(logDir + "/summary.txt");
	for (std::string line; std::getline(in, line); ) {
		const std::size_t eq = line.find('=');
		if (eq != std::string::npos)
			values[line.substr(0, eq)] = line.substr(eq + 1);
	}
	return values;
}

/*! The room model's line of the statistics (states, solver, all right-hand sides and Jacobians). */
std::string roomModelLine(const std::string & logDir) {
	std::ifstream in(logDir + "/summary.txt");
	for (std::string line; std::getline(in, line); ) {
		const std::size_t p = line.find("Room model:");
		if (p != std::string::npos)
			return line.substr(p);
	}
	return std::string();
}

/*! Sum of the sizes of the files in dir [MB]. */
double folderMegabytes(const std::string & dir, const std::vector<std::string> & files) {
	double bytes = 0;
	for (const std::string & f : files) {
		struct stat s;
		if (stat((dir + "/" + f).c_str(), &s) == 0)
			bytes += (double)s.st_size;
	}
	return bytes/1e6;
}

double median(std::vector<double> v) {
	std::sort(v.begin(), v.end());
	return v.empty() ? 0 : (v.size() % 2 ? v[v.size()/2] : 0.5*(v[v.size()/2 - 1] + v[v.size()/2]));
}

} // namespace


int main(int argc, char * argv[]) {
	const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
	const std::string solver = argc > 2 ? argv[2] : WENDORA_SOLVER;
	char folderTemplate[] = "/tmp/WendoraBenchmark-XXXXXX";
	const char * folder = mkdtemp(folderTemplate);
	if (folder == nullptr) {
		std::cerr << "Cannot create a temporary folder." << std::endl;
		return 1;
	}
	std::cout << "Console solver " << solver << ", " << runs << " runs per project (each a process of its own)\n";
	const Run help = runProcess({ solver, "--help" });
	std::cout << "Peak memory of the program alone (--help): " << std::fixed << std::setprecision(1)
			  << help.m_peakKB/1024.0 << " MB\n\n";
	int failures = 0;
	for (const Project & p : PROJECTS) {
		const std::string output = std::string(folder) + "/" + std::to_string(&p - PROJECTS);
		std::vector<double> wall, cpu;
		long peakKB = 0;
		for (int i = 0; i < runs; ++i) {
			const Run r = runProcess({ solver, "-o=" + output, std::string(WENDORA_SOURCE_DIR) + "/" + p.m_file });
			if (r.m_exitCode != 0) {
				std::cout << p.m_name << ": the solver failed (exit code " << r.m_exitCode << "), see " << output
						  << "/log/screenlog.txt\n\n";
				++failures;
				break;
			}
			wall.push_back(r.m_wall);
			cpu.push_back(r.m_cpu);
			peakKB = std::max(peakKB, r.m_peakKB);
		}
		if ((int)wall.size() != runs)
			continue;
		std::map<std::string, std::string> s = statistics(output + "/log");
		std::cout << p.m_name << " (" << p.m_file << ")\n" << std::setprecision(3)
				  << "  whole process: wall " << median(wall) << " s (fastest " << *std::min_element(wall.begin(), wall.end())
				  << " s), CPU " << median(cpu) << " s (fastest " << *std::min_element(cpu.begin(), cpu.end()) << " s), peak memory "
				  << std::setprecision(1) << peakKB/1024.0 << " MB, result files "
				  << folderMegabytes(output + "/results", { "states.tsv", "wall_states.tsv", "wall_fluxes.tsv", "summary.txt" })
				  << " MB\n"
				  << "  integrator: " << s["IntegratorSteps"] << " steps, " << s["IntegratorFunctionEvals"]
				  << " right-hand sides, " << s["IntegratorLESSetup"] << " factorisations, " << s["LESJacEvals"]
				  << " Jacobians, " << s["IntegratorErrorTestFails"] << " error test failures, "
				  << s["IntegratorNonLinearConvFails"] << " Newton convergence failures\n"
				  << "  " << roomModelLine(output + "/log") << "\n\n";
	}
	// the runs' folders stay for a look at a failure only
	if (failures == 0) {
		std::error_code ignored;
		std::filesystem::remove_all(folder, ignored);
	}
	return failures == 0 ? 0 : 1;
}
