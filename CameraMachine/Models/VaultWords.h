#pragma once

namespace machine {

// The vault machine's vocabulary: the domain and node display names the vault session reads
// and the input words it posts. The declaration is written with these same constants, so a
// runner never spells a word of its own.
struct VaultWords {
    struct Domains {
        static constexpr char place[] = "位置";
        static constexpr char lease[] = "租约";
        static constexpr char leaseTask[] = "租约任务";
        static constexpr char check[] = "检查";
    };

    // Node display names of "位置".
    struct Place {
        static constexpr char lost[] = "不可达";
        static constexpr char finding[] = "找中";
        static constexpr char refinding[] = "再找中";
        static constexpr char missed[] = "没找到";
        static constexpr char found[] = "可达";
        static constexpr char left[] = "已离开";
    };

    // Node display names of "租约".
    struct Lease {
        static constexpr char checking[] = "待定";
        static constexpr char mine[] = "持有";
        static constexpr char other[] = "别人持有";
        static constexpr char giving[] = "交还中";
    };

    // Node display names of "租约任务".
    struct LeaseTask {
        static constexpr char none[] = "无";
        static constexpr char tick[] = "到点";
        static constexpr char acquire[] = "抢";
        static constexpr char renew[] = "续";
    };

    // Node display names of "检查".
    struct Check {
        static constexpr char unknown[] = "未知";
        static constexpr char checking[] = "检查中";
        static constexpr char diff[] = "差异待定";
        static constexpr char repairing[] = "修复中";
        static constexpr char settle[] = "一致·待通知";
        static constexpr char consistent[] = "一致";
        static constexpr char failed[] = "失败";
    };

    struct Inputs {
        static constexpr char find[] = "找";
        static constexpr char tick[] = "每分钟";
        static constexpr char found[] = "找到";
        static constexpr char notFound[] = "没找到";
        static constexpr char lost[] = "丢了";
        static constexpr char folderGone[] = "文件夹没了";
        static constexpr char leave[] = "离开";
        static constexpr char acquired[] = "抢到";
        static constexpr char heldByOther[] = "被别人占着";
        static constexpr char acquireFailed[] = "没抢成";
        static constexpr char renewed[] = "续上";
        static constexpr char takenOver[] = "被抢走";
        static constexpr char expired[] = "到期";
        static constexpr char writeBack[] = "写回";
        static constexpr char acquiredExpired[] = "抢到已过期";
        static constexpr char renewFailed[] = "续约出错";
        static constexpr char newerIndex[] = "读到新索引";
        static constexpr char check[] = "检查";
        static constexpr char listedSame[] = "列完·无差异";
        static constexpr char listedDiff[] = "列完·有差异";
        static constexpr char repaired[] = "修复完";
        static constexpr char checkFailed[] = "检查出错";
        // Entered-node inputs: the place domain reaching "可达", the lease domain reaching "持有".
        static constexpr char placeFound[] = "位置→可达";
        static constexpr char leaseMine[] = "租约→持有";
    };
};

} // namespace machine
